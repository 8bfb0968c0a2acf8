import { setTimeout as delay } from 'node:timers/promises';
import { HttpError, isObject } from '../support/http.js';

const isText = (value) => typeof value === 'string';
const isFlag = (value) => typeof value === 'boolean';
const isBetween = (low, high) => (value) => Number.isInteger(value) && value >= low && value <= high;

const members = new Map(
  Object.entries({
    operation: isText,
    path: isText,
    count: isBetween(1, Number.MAX_SAFE_INTEGER),
    delayMs: isBetween(0, 3_600_000),
    hold: isFlag,
    drop: isFlag,
    status: isBetween(200, 599),
    error: isObject,
    body: () => true,
    contentType: isText,
    keepRefreshToken: isFlag,
  }),
);

/** Members that change how the service carries out the call; it finds them on the call. */
const adjustments = ['keepRefreshToken'];

/** Whether a call is the one meant by an optional operation name and an optional path prefix. */
export const isSelected = (call, { operation, path }) =>
  (!operation || call.operation === operation) && (!path || call.path.startsWith(path));

/** Whether the fault answers in place of the service, rather than only making the call wait. */
const replacesAnswer = (fault) => fault.drop || fault.status || fault.error || fault.body !== undefined;

export const asGraphQLError = ({ message = 'Injected fault', code }) => ({
  message,
  ...(code && { extensions: { code } }),
});

function hold(entry, response) {
  return new Promise((resume, reject) => {
    entry.waiting.push(resume);
    response?.once('close', () => {
      const index = entry.waiting.indexOf(resume);
      if (index < 0) return;
      entry.waiting.splice(index, 1);
      entry.abandoned += 1;
      reject(new HttpError(499, 'The client hung up.'));
    });
  });
}

/** The faults that tests have ordered for coming calls. */
export class Faults {
  #entries = [];
  #nextId = 1;

  add(fault) {
    for (const [name, value] of Object.entries(fault))
      if (!members.get(name)?.(value)) throw new HttpError(400, `The fault's "${name}" is unknown or invalid.`);
    if (!fault.operation && !fault.path) throw new HttpError(400, 'A fault needs an "operation" or a "path".');
    const entry = {
      id: this.#nextId++,
      fault,
      remaining: fault.count ?? 1,
      waiting: [],
      holding: fault.hold,
      abandoned: 0,
    };
    this.#entries.push(entry);
    return entry.id;
  }

  list() {
    return this.#entries.map(({ id, fault, remaining, waiting, abandoned }) => ({
      ...fault,
      id,
      remaining,
      held: waiting.length,
      abandoned,
    }));
  }

  /**
   * Waits as the call's fault demands, and marks the call with its adjustments. Resolves to that fault if it replaces
   * the answer. A held call whose client hangs up, which `response` tells, is counted as abandoned and rejected.
   */
  async apply(call, response) {
    const entry = this.#entries.find(({ fault, remaining }) => remaining > 0 && isSelected(call, fault));
    if (!entry) return undefined;
    entry.remaining -= 1;
    if (entry.holding) await hold(entry, response);
    if (entry.fault.delayMs) await delay(entry.fault.delayMs);
    for (const name of adjustments) if (entry.fault[name]) call[name] = entry.fault[name];
    return replacesAnswer(entry.fault) ? entry.fault : undefined;
  }

  /** A released fault holds no more, so a release that overtakes its call cannot leave that call hanging. */
  release(id) {
    const entries = this.#entries.filter((entry) => id === undefined || entry.id === id);
    const waiting = entries.flatMap((entry) => entry.waiting.splice(0));
    for (const entry of entries) entry.holding = false;
    for (const resume of waiting) resume();
    return waiting.length;
  }

  clear() {
    this.release();
    this.#entries = [];
  }
}
