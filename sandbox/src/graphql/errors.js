import { GraphQLError } from 'graphql';

const withCode = (code) => (message) => new GraphQLError(message, { extensions: { code } });

/** The app answers this code by refreshing its token and asking again. */
export const forbidden = withCode('Forbidden');
export const permissionDenied = withCode('PermissionDenied');
export const badRequest = withCode('BadRequest');
export const notFound = withCode('NotFound');
export const conflict = withCode('Conflict');

/** Gives a code to the errors of graphql-js: those without a path are the request's fault, the others ours. */
export function formatError(error) {
  const code = error.extensions.code ?? (error.path ? 'Internal' : 'BadRequest');
  if (code === 'Internal') console.error(error.originalError ?? error);
  return { ...error.toJSON(), extensions: { code } };
}
