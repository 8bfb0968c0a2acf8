import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { parse, stringify } from './exact-json.js';

/** Readers see the old content or the new, never half of it. Only the user can read the file. */
export function writeAtomically(path, content) {
  const draft = `${path}.${process.pid}.tmp`;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(draft, content, { mode: 0o600 });
  renameSync(draft, path);
}

/** A value that lasts between runs: change `data`, then `save()`. */
export class JsonFile {
  #path;
  #create;

  constructor(path, create, { fresh = false } = {}) {
    this.#path = path;
    this.#create = create;
    if (fresh || !existsSync(path)) this.reset();
    else this.#load();
  }

  save() {
    writeAtomically(this.#path, stringify(this.data));
  }

  reset() {
    this.data = this.#create();
    this.save();
  }

  #load() {
    try {
      this.data = parse(readFileSync(this.#path, 'utf8'));
    } catch (error) {
      throw new Error(`${this.#path} is unreadable (${error.message})`);
    }
  }
}
