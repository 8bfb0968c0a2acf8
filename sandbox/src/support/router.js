import { HttpError, readBody, readForm, sendJson } from './http.js';

async function readCall(request) {
  const { method, headers } = request;
  if (!request.url.startsWith('/')) throw new HttpError(400, 'The address is malformed.');
  const url = new URL(`http://127.0.0.1${request.url}`);
  const body = await readBody(request);
  return { request, method, headers, url, path: url.pathname, body, form: await readForm(headers, body) };
}

function reportFailure(response, error) {
  if (response.headersSent || response.destroyed) return response.destroy();
  if (!(error instanceof HttpError)) console.error(error);
  return sendJson(response, error instanceof HttpError ? error.status : 500, { errors: [{ message: error.message }] });
}

/**
 * A request listener over routes of the form `{prefix, handle(call, response), describe?(call), unobserved?}`.
 * `describe` names the call's operation for the log and the faults.
 */
export function router(routes, traffic) {
  return async (request, response) => {
    try {
      const call = await readCall(request);
      const route = routes.find(({ prefix }) => call.path === prefix || call.path.startsWith(`${prefix}/`));
      Object.assign(call, route?.describe?.(call));
      if (!route?.unobserved && (await traffic.intercept(call, response))) return;
      if (!route) throw new HttpError(404, 'There is nothing at this address.');
      await route.handle(call, response);
    } catch (error) {
      reportFailure(response, error);
    }
  };
}
