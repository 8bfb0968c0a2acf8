import { gzipSync } from 'node:zlib';
import { execute, getOperationAST } from 'graphql';
import { stringify } from '../support/exact-json.js';
import { formPart, formValue, HttpError, isObject, readJsonObject, send } from '../support/http.js';
import { Context } from './context.js';
import { badRequest, formatError } from './errors.js';
import { operationNameOf, readDocument, schema } from './schema.js';

const compressFromBytes = 2048;

/** Puts a file in the place of the null at a path such as "variables.input.icon". */
function placeFile(request, path, file) {
  const names = String(path).split('.');
  const last = names.pop();
  const own = (value, name) => (value && Object.hasOwn(value, name) ? value[name] : undefined);
  const holder = names.reduce(own, request);
  if (!file?.bytes || own(holder, last) !== null) throw new HttpError(400, `The map cannot fill "${path}".`);
  holder[last] = file;
}

function readRequest({ form, body }) {
  const request = readJsonObject(form ? formValue(form, 'operations') : body, 'The request');
  if (typeof request.query !== 'string') throw new HttpError(400, 'The request has no "query".');
  if (!isObject(request.variables ?? {})) throw new HttpError(400, 'The "variables" must be an object.');
  if (typeof (request.operationName ?? '') !== 'string') throw new HttpError(400, 'The "operationName" must be text.');
  return request;
}

function placeFiles(request, form) {
  for (const [name, paths] of Object.entries(readJsonObject(formValue(form, 'map'), 'The map')))
    for (const path of [paths].flat()) placeFile(request, path, formPart(form, name));
}

export async function perform({ query, variables, operationName }, contextValue) {
  const { document, errors } = readDocument(query);
  if (errors.length > 0) return { errors };
  if (getOperationAST(document, operationName)?.operation === 'subscription')
    return { errors: [badRequest('Subscriptions need a websocket.')] };
  return execute({ schema, document, operationName, variableValues: variables, contextValue });
}

function sendResult({ headers }, response, { data, errors }) {
  const text = stringify({ data, errors: errors?.map(formatError) });
  if (text.length >= compressFromBytes && /\bgzip\b/.test(headers['accept-encoding']))
    send(response, 200, 'application/json', gzipSync(text), { 'Content-Encoding': 'gzip' });
  else send(response, 200, 'application/json', text);
}

/** Queries and mutations: JSON, or the GraphQL multipart request. */
export function graphQLRoute(services) {
  return {
    prefix: '/graphql',
    describe(call) {
      try {
        const request = readRequest(call);
        return { operation: operationNameOf(request), query: request.query, variables: request.variables };
      } catch {
        return {}; // Logged without a name; `handle` reports what is wrong.
      }
    },
    async handle(call, response) {
      if (call.method !== 'POST') throw new HttpError(405, 'GraphQL requests are posted.');
      const request = readRequest(call);
      if (call.form) placeFiles(request, call.form);
      sendResult(call, response, await perform(request, await Context.create(services, call.headers)));
    },
  };
}
