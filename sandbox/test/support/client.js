import assert from 'node:assert/strict';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { stringify } from '../../src/support/exact-json.js';

/** Talks GraphQL to a sandbox as one user, in one organization. */
export class Client {
  constructor(sandbox, accessToken, organization) {
    this.sandbox = sandbox;
    this.url = sandbox.config.backend.developmentURL;
    this.headers = {
      ...(accessToken && { Authorization: `Bearer ${accessToken}` }),
      ...(organization && { Organization: organization }),
    };
  }

  post(body) {
    return this.sandbox.request(this.url, { body, headers: this.headers });
  }

  /** The value of the only root field; fails on any error. */
  async get(query, variables) {
    const { data, errors } = (await this.post(stringify({ query, variables }))).json();
    assert.deepEqual(errors, undefined);
    return Object.values(data)[0];
  }

  async errorCode(query, variables) {
    const response = await this.post(stringify({ query, variables }));
    assert.equal(response.status, 200);
    return response.json().errors?.[0].extensions.code;
  }

  /** All messages of a subscription. */
  async subscribe(query, variables) {
    const { ca } = this.sandbox;
    const client = createClient({
      url: this.url.replace('https', 'wss'),
      connectionParams: { Authorization: this.headers.Authorization },
      retryAttempts: 0,
      webSocketImpl: class extends WebSocket {
        constructor(url, protocols) {
          super(url, protocols, { ca });
        }
      },
    });
    const messages = [];
    for await (const message of client.iterate({ query, variables })) messages.push(message);
    return messages;
  }
}
