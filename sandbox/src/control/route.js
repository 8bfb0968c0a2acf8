import { HttpError, readJsonObject, sendJson } from '../support/http.js';

const prefix = '/control';

// The log holds tokens and passwords, and a web page can reach a loopback port too.
function refuseWebPages({ headers }) {
  if (headers.origin || !/^(127\.0\.0\.1|localhost)(:\d+)?$/.test(headers.host ?? ''))
    throw new HttpError(403, 'The controls do not answer web pages.');
}

/** The controls for tests. Each action gets the query's and the JSON body's members. */
export function controlRoute({ state, storage, signIns, issued, traffic }) {
  const actions = {
    'GET /requests': (selection) => traffic.requests(selection),
    'DELETE /requests': () => traffic.clearRequests(),
    'GET /faults': () => traffic.faults.list(),
    'POST /faults': (fault) => ({ id: traffic.faults.add(fault) }),
    'DELETE /faults': () => traffic.faults.clear(),
    'POST /release': ({ id }) => ({ released: traffic.faults.release(id) }),
    'POST /expire-tokens': ({ refresh }) => signIns.expireTokens({ refresh }),
    'GET /issued': () => issued.list(),
    'GET /state': () => state.data,
    'POST /reset': () => {
      traffic.faults.clear();
      traffic.clearRequests();
      storage.clear();
      state.reset();
    },
  };

  function handle(call, response) {
    refuseWebPages(call);
    const action = actions[`${call.method} ${call.path.slice(prefix.length)}`];
    if (!action) throw new HttpError(404, 'There is no such control.');
    const body = call.body.length > 0 ? readJsonObject(call.body, 'The body') : {};
    sendJson(response, 200, action({ ...Object.fromEntries(call.url.searchParams), ...body }) ?? {});
  }

  return { prefix, unobserved: true, handle };
}
