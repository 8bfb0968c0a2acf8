import { Context } from '../graphql/context.js';
import { formatError } from '../graphql/errors.js';
import { perform } from '../graphql/http.js';
import { HttpError, readJsonObject, sendJson } from '../support/http.js';

const prefix = '/control';

// The log holds tokens and passwords, and a web page can reach a loopback port too.
function refuseWebPages({ headers }) {
  if (headers.origin || !/^(127\.0\.0\.1|localhost)(:\d+)?$/.test(headers.host ?? ''))
    throw new HttpError(403, 'The controls do not answer web pages.');
}

/** The controls for tests. Each action gets the query's and the JSON body's members. */
export function controlRoute({ state, storage, signIns, issued, traffic }) {
  /** What a colleague does on another phone: an operation as one of the seeded users, in one of his organizations. */
  async function as({ login, organization, query, variables }) {
    const user = state.data.users.find(({ username }) => username === login);
    if (!user) throw new HttpError(400, `There is no user "${login}".`);
    const { data, errors } = await perform({ query, variables }, new Context(state, storage, user.id, organization));
    return { data, errors: errors?.map(formatError) };
  }

  const actions = {
    'POST /as': as,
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

  async function handle(call, response) {
    refuseWebPages(call);
    const action = actions[`${call.method} ${call.path.slice(prefix.length)}`];
    if (!action) throw new HttpError(404, 'There is no such control.');
    const body = call.body.length > 0 ? readJsonObject(call.body, 'The body') : {};
    sendJson(response, 200, (await action({ ...Object.fromEntries(call.url.searchParams), ...body })) ?? {});
  }

  return { prefix, unobserved: true, handle };
}
