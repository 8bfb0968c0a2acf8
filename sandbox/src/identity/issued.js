/** Every token and code that the identity server has handed out since the sandbox started, whatever was reset since. */
export class Issued {
  #entries = [];

  add(kind, value) {
    if (typeof value === 'string' && value) this.#entries.push({ kind, value });
  }

  list() {
    return this.#entries;
  }
}
