import { spawn } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, beforeEach } from 'node:test';
import { setTimeout as delay } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { greenValley } from '../../src/seed/ids.js';
import { Client } from './client.js';
import { request } from './request.js';

const main = fileURLToPath(new URL('../../src/main.js', import.meta.url));

/** A sandbox process, started as the app's own tests start it. */
class Sandbox {
  dataDir = mkdtempSync(join(tmpdir(), 'tillora-sandbox-'));

  async start(...options) {
    const args = [main, '--data-dir', this.dataDir, '--port', '0', '--identity-port', '0', '--exit-with-stdin'];
    this.process = spawn(process.execPath, [...args, ...options], { stdio: ['pipe', 'pipe', 'inherit'] });
    for await (const line of createInterface(this.process.stdout)) {
      if (!line.startsWith('ready ')) continue;
      this.ready = JSON.parse(line.slice('ready '.length));
      this.config = JSON.parse(readFileSync(this.ready.config));
      this.ca = readFileSync(this.config.network.extraCaFile);
      return;
    }
    throw new Error('The sandbox ended before it was ready.');
  }

  async stop() {
    if (this.process.exitCode !== null) return;
    this.process.stdin.end();
    await once(this.process, 'exit');
  }

  request(url, options) {
    return request(url, { ca: this.ca, ...options });
  }

  /** Such as `control('POST /faults', {…})`. */
  async control(line, body) {
    const [method, path] = line.split(' ');
    return (await request(this.ready.control + path, { method, body: JSON.stringify(body) })).json();
  }

  endpoint(name) {
    const { baseUrl, realm } = this.config.identity;
    return `${baseUrl}/realms/${realm}/protocol/openid-connect/${name}`;
  }

  postToIdentity(name, fields) {
    const body = new URLSearchParams({ client_id: this.config.identity.clientId, ...fields });
    return request(this.endpoint(name), { body });
  }

  passwordGrant(username, password = this.ready.password) {
    return this.postToIdentity('token', { grant_type: 'password', username, password, scope: 'openid' });
  }

  refresh(token) {
    return this.postToIdentity('token', { grant_type: 'refresh_token', refresh_token: token });
  }

  async clientFor(username, organization = greenValley) {
    return new Client(this, (await this.passwordGrant(username)).json().access_token, organization);
  }

  /** Fills in the login page as a browser would. Resolves to the last page, or to the redirect to the app. */
  async visitLoginPage(query, credentials) {
    const { clientId, redirectUri } = this.config.identity;
    const fixed = {
      client_id: clientId,
      redirect_uri: redirectUri,
      response_type: 'code',
      scope: 'openid profile email',
    };
    const cookies = new Map();
    async function visit(url, body) {
      if (url.startsWith(redirectUri)) return { redirect: new URL(url).searchParams };
      const response = await request(url, { body, headers: { Cookie: [...cookies.values()].join('; ') } });
      for (const cookie of response.headers['set-cookie'] ?? [])
        cookies.set(cookie.split('=')[0], cookie.split(';')[0]);
      return response.headers.location
        ? visit(new URL(response.headers.location, url).href)
        : { url, html: response.text };
    }
    const page = await visit(`${this.endpoint('auth')}?${new URLSearchParams({ ...fixed, ...query })}`);
    return page.redirect ? page : visit(page.url, new URLSearchParams(credentials));
  }

  /** The whole authorization-code flow; resolves to the token endpoint's response. */
  async signInWithPkce(username, { forgeVerifier = false } = {}) {
    const verifier = randomBytes(32).toString('hex');
    const challenge = createHash('sha256').update(verifier).digest('base64url');
    const query = { code_challenge: challenge, code_challenge_method: 'S256' };
    const { redirect } = await this.visitLoginPage(query, { username, password: this.ready.password });
    return this.postToIdentity('token', {
      grant_type: 'authorization_code',
      code: redirect.get('code'),
      redirect_uri: this.config.identity.redirectUri,
      code_verifier: forgeVerifier ? 'x'.repeat(64) : verifier,
    });
  }
}

/** One sandbox for the tests of a `describe`, seeded afresh for each. */
export function useSandbox() {
  const sandbox = new Sandbox();
  before(() => sandbox.start());
  beforeEach(() => sandbox.control('POST /reset'));
  after(async () => {
    await sandbox.stop();
    rmSync(sandbox.dataDir, { recursive: true });
  });
  return sandbox;
}

/** Asks until the answer is truthy. */
export async function eventually(ask) {
  for (let attempt = 0; attempt < 400; attempt++, await delay(25)) {
    const answer = await ask();
    if (answer) return answer;
  }
  throw new Error(`Never came true: ${ask}`);
}
