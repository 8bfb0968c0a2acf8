import { readFileSync } from 'node:fs';
import { buildSchema, parse, validate } from 'graphql';
import { resolverModules } from '../backend/index.js';
import { badRequest } from './errors.js';
import { scalars } from './scalars.js';

const needNoToken = new Set(['capsule', 'launchLatest', 'onMessageReceived']);
const needNoOrganization = new Set([
  'organizations',
  'getPublicOrganizations',
  'createOrganization',
  'joinPublicOrganization',
  'deleteOrganization',
  'chat',
]);

/** Throws unless the caller may use the root field. */
function authorize(name, context) {
  if (needNoToken.has(name)) return undefined;
  return needNoOrganization.has(name) ? context.user : context.organization;
}

/** Root resolvers are written `(args, context)`, and run only for a caller who may use them. */
const guarded = (name, resolve) => (root, args, context) => {
  authorize(name, context);
  return resolve(args, context);
};

const saving = (resolve) => (args, context) => {
  const result = resolve(args, context);
  context.save();
  return result;
};

function fieldFunctions(typeName, name, resolve) {
  if (typeName === 'Query') return { resolve: guarded(name, resolve) };
  if (typeName === 'Mutation') return { resolve: guarded(name, saving(resolve)) };
  if (typeName === 'Subscription') return { subscribe: guarded(name, resolve), resolve: (message) => message };
  return { resolve: (row, args, context) => resolve(row, context) };
}

export const schema = buildSchema(readFileSync(new URL('../../schema.graphql', import.meta.url), 'utf8'));

for (const [name, functions] of Object.entries(scalars)) Object.assign(schema.getType(name), functions);

for (const [typeName, resolvers] of resolverModules.flatMap(Object.entries)) {
  const fields = schema.getType(typeName).getFields();
  for (const [name, resolve] of Object.entries(resolvers))
    Object.assign(fields[name], fieldFunctions(typeName, name, resolve));
}

/** The document of a query text, and what is wrong with it. */
export function readDocument(query) {
  try {
    const document = parse(query);
    return { document, errors: validate(schema, document) };
  } catch (error) {
    return { errors: [badRequest(error.message)] };
  }
}

/** The operation's name for the log and the faults; multipart requests give it in the document only. */
export function operationNameOf({ operationName, query }) {
  return operationName || /\b(?:query|mutation|subscription)\s+(\w+)/.exec(query)?.[1];
}
