import { stringify } from '../support/exact-json.js';
import { send } from '../support/http.js';
import { asGraphQLError, Faults, isSelected } from './faults.js';

const maxLogEntries = 10_000;

const withoutBytes = ({ bytes, ...part }) => (bytes ? { ...part, size: bytes.length } : part);

function breakOff(response) {
  response.writeHead(200, { 'Content-Type': 'application/json', 'Content-Length': 1024 });
  response.write('{', () => response.socket?.end());
}

function answerWithFault(response, { drop, status = 200, error, body, contentType = 'application/json' }) {
  if (drop) return breakOff(response);
  const content = error ? { data: null, errors: [asGraphQLError(error)] } : body;
  if (content === undefined) return send(response, status, 'text/plain', 'Injected fault');
  return send(response, status, contentType, typeof content === 'string' ? content : stringify(content));
}

/** Sees every call before its service does: keeps the request log, and applies the faults. */
export class Traffic {
  faults = new Faults();
  #log = [];

  /** Logs the call and lets it wait. Resolves to the fault that is to answer it, if any. */
  observe(call, response) {
    const { method, path, operation, query, variables, headers, connectionParams } = call;
    const details = { search: call.url?.search || undefined, form: call.form?.map(withoutBytes), connectionParams };
    this.#log.push({ method, path, operation, query, variables, headers, ...details });
    if (this.#log.length > maxLogEntries) this.#log.shift();
    return this.faults.apply(call, response);
  }

  /** `observe` for HTTP. Resolves to whether a fault has answered the call. */
  async intercept(call, response) {
    const fault = await this.observe(call, response);
    if (fault) answerWithFault(response, fault);
    return Boolean(fault);
  }

  requests(selection) {
    return this.#log.filter((call) => isSelected(call, selection));
  }

  clearRequests() {
    this.#log = [];
  }
}
