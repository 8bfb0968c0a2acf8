import { createHmac, randomUUID } from 'node:crypto';
import { rmSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { HttpError } from '../support/http.js';
import { writeAtomically } from '../support/json-file.js';
import { matchesSecret } from '../support/secret.js';
import { hour, now } from '../support/time.js';

// A folder and a file name, neither of which can be "." or "..". The folder "seed" stands for the generated assets.
const keyPattern = /^(seed|[0-9a-f-]{36})\/(\w[\w.-]{0,127})$/;
const isSeeded = (key) => key.startsWith('seed/');

/** Files by key, and the signed policies that let a client post one. */
export class Storage {
  #dir;
  #assetsDir;
  #url;
  #secret;

  constructor({ dir, assetsDir, baseUrl, secret }) {
    this.#dir = dir;
    this.#assetsDir = assetsDir;
    this.#url = `${baseUrl}/storage`;
    this.#secret = secret;
  }

  /** An unguessable key that ends in what is harmless of the file's name. */
  newKey(fileName) {
    const name = fileName.slice(-100).replace(/[^\w.-]/g, '_');
    return `${randomUUID()}/${/^\w/.test(name) ? name : `_${name}`}`;
  }

  url(key) {
    return key ? `${this.#url}/${key}` : null;
  }

  path(key) {
    const [, folder, name] = keyPattern.exec(key) ?? [];
    if (!name) throw new HttpError(404, 'There is no such file.');
    return isSeeded(key) ? join(this.#assetsDir, name) : join(this.#dir, folder, name);
  }

  /** In bytes; undefined when there is no such file. */
  size(key) {
    return statSync(this.path(key), { throwIfNoEntry: false })?.size;
  }

  write(key, bytes) {
    if (isSeeded(key)) throw new HttpError(403, 'Seeded files cannot be replaced.');
    writeAtomically(this.path(key), bytes);
  }

  remove(key) {
    if (key && !isSeeded(key)) rmSync(dirname(this.path(key)), { recursive: true, force: true });
  }

  clear() {
    rmSync(this.#dir, { recursive: true, force: true });
  }

  presign(key, contentType, expiresAt = now() + hour) {
    const conditions = { key, 'Content-Type': contentType };
    const policy = Buffer.from(JSON.stringify({ expiresAt, conditions })).toString('base64');
    return { url: this.#url, formData: { ...conditions, policy, signature: this.#sign(policy) } };
  }

  /** Throws unless the fields are those of a policy that was signed here and still holds. */
  checkPolicy(fields) {
    if (!fields.policy || !matchesSecret(fields.signature, this.#sign(fields.policy)))
      throw new HttpError(403, 'The signature does not match the policy.');
    const { expiresAt, conditions } = JSON.parse(Buffer.from(fields.policy, 'base64'));
    if (expiresAt < now()) throw new HttpError(403, 'The policy has expired.');
    for (const [name, value] of Object.entries(conditions))
      if (fields[name] !== value) throw new HttpError(403, `The field "${name}" differs from the policy.`);
  }

  #sign(policy) {
    return createHmac('sha256', this.#secret).update(policy).digest('hex');
  }
}
