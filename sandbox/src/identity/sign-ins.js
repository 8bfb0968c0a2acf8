import { createPublicKey } from 'node:crypto';
import { jwtVerify } from 'jose/jwt/verify';
import { JsonFile } from '../support/json-file.js';
import { now } from '../support/time.js';
import { audience } from './client.js';

/** What the identity server remembers, on disk so that the app stays signed in when the sandbox restarts. */
export class SignIns {
  #file;
  #publicKey;

  constructor(path, signingKey, options) {
    this.#file = new JsonFile(path, () => ({ generation: Date.now(), records: [] }), options);
    this.#publicKey = createPublicKey({ key: signingKey, format: 'jwk' });
  }

  /** A claim of every access token; a token of an earlier generation counts as expired. */
  get generation() {
    return this.#file.data.generation;
  }

  expireTokens({ refresh }) {
    this.#file.data.generation += 1;
    this.#remove(() => refresh);
  }

  /** The user's id for an "Authorization" value; undefined unless it holds a valid access token. */
  async authenticate(authorization) {
    const token = typeof authorization === 'string' && /^Bearer (\S+)$/i.exec(authorization)?.[1];
    if (!token) return undefined;
    // The issuer goes unchecked: it holds the port, which may change between runs, and only this sandbox has the key.
    const verified = await jwtVerify(token, this.#publicKey, { audience, typ: 'at+jwt' }).catch(() => undefined);
    return verified?.payload.generation === this.generation ? verified.payload.sub : undefined;
  }

  /** The storage adapter of oidc-provider for one of its models. */
  adapter(model) {
    const hasId = (id) => (record) => record.model === model && record.id === id;
    const find = (isWanted) => this.#file.data.records.find(isWanted)?.payload;
    return {
      find: async (id) => structuredClone(find(hasId(id))),
      findByUid: async (uid) => structuredClone(find((record) => record.model === model && record.payload.uid === uid)),
      upsert: async (id, payload) => this.#remove(hasId(id), { model, id, payload: structuredClone(payload) }),
      consume: async (id) => {
        Object.assign(find(hasId(id)) ?? {}, { consumed: now() });
        this.#file.save();
      },
      destroy: async (id) => this.#remove(hasId(id)),
      revokeByGrantId: async (id) => this.#remove((record) => record.model === model && record.payload.grantId === id),
    };
  }

  /** Removes records, expired ones with them, and adds the replacements. */
  #remove(isUnwanted, ...replacements) {
    const kept = this.#file.data.records.filter((record) => !isUnwanted(record) && record.payload.exp > now());
    this.#file.data.records = [...kept, ...replacements];
    this.#file.save();
  }
}
