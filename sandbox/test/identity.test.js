import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { decodeJwt } from 'jose';
import { greenValley, hillside, owner } from '../src/seed/ids.js';
import { Client } from './support/client.js';
import { useSandbox } from './support/sandbox.js';

const chat = 'subscription { chat(prompt: {prompt: "Hello"}) { response } }';

describe('identity', () => {
  const sandbox = useSandbox();
  const refusalOf = (token) => new Client(sandbox, token).errorCode('{ organizations { id } }');

  it('puts the user and the organizations into the access token, by every grant', async () => {
    const signedIn = await sandbox.signInWithPkce('owner');
    const refreshed = await sandbox.refresh(signedIn.json().refresh_token);
    for (const response of [signedIn, refreshed, await sandbox.passwordGrant('owner')]) {
      const tokens = response.json();
      const claims = decodeJwt(tokens.access_token);
      assert.deepEqual([claims.sub, claims.preferred_username, claims.given_name], [owner, 'owner', 'Olivia']);
      assert.deepEqual(
        Object.values(claims.organization).map(({ id }) => id),
        [greenValley, hillside],
      );
      assert.ok(tokens.expires_in > 0 && tokens.refresh_expires_in > 0 && tokens.id_token);
    }
  });

  it('refuses a wrong password, a missing challenge and a wrong verifier', async () => {
    const challenge = { code_challenge: 'c'.repeat(43), code_challenge_method: 'S256' };
    const { html } = await sandbox.visitLoginPage(challenge, { username: '"><b>', password: 'wrong' });
    assert.match(html, /id="error"/);
    assert.doesNotMatch(html, /<b>/);

    const { redirect } = await sandbox.visitLoginPage({ state: 'abc' });
    assert.deepEqual([redirect.get('error'), redirect.get('state')], ['invalid_request', 'abc']);
    assert.equal((await sandbox.signInWithPkce('owner', { forgeVerifier: true })).status, 400);
    assert.equal((await sandbox.passwordGrant('owner', 'wrong')).status, 400);
    assert.equal((await sandbox.passwordGrant('priya')).status, 400);
  });

  it('takes a refresh token once, and not after the log-out', async () => {
    const used = (await sandbox.passwordGrant('owner')).json().refresh_token;
    assert.notEqual((await sandbox.refresh(used)).json().refresh_token, used);
    assert.equal((await sandbox.refresh(used)).status, 400);

    const token = (await sandbox.signInWithPkce('owner')).json().refresh_token;
    assert.equal((await sandbox.postToIdentity('logout', { refresh_token: token })).status, 204);
    assert.equal((await sandbox.refresh(token)).status, 400);
  });

  it('answers a refresh without a refresh token when told to, and takes the one it kept again', async () => {
    const kept = (await sandbox.passwordGrant('owner')).json().refresh_token;
    await sandbox.control('POST /faults', { operation: 'refresh_token', keepRefreshToken: true });
    const answer = (await sandbox.refresh(kept)).json();
    assert.ok(answer.access_token);
    assert.deepEqual([answer.refresh_token, answer.refresh_expires_in], [undefined, undefined]);

    assert.notEqual((await sandbox.refresh(kept)).json().refresh_token, kept);
    assert.equal((await sandbox.refresh(kept)).status, 400);
  });

  it('keeps every token and code that it hands out, through a reset', async () => {
    const tokens = (await sandbox.signInWithPkce('owner')).json();
    await sandbox.control('POST /reset');
    const issued = await sandbox.control('GET /issued');
    const kindsOf = (value) => issued.filter((entry) => entry.value === value).map(({ kind }) => kind);
    for (const kind of ['access_token', 'refresh_token', 'id_token']) assert.deepEqual(kindsOf(tokens[kind]), [kind]);
    assert.ok(issued.some(({ kind, value }) => kind === 'code' && value.length > 20));
  });

  it('answers "Forbidden" to a missing, forged or expired token until it is refreshed', async () => {
    const tokens = (await sandbox.passwordGrant('owner')).json();
    const [header, payload] = tokens.access_token.split('.');
    assert.equal(await refusalOf(tokens.access_token), undefined);
    for (const token of [undefined, `${header}.${payload}.AAAA`, tokens.id_token])
      assert.equal(await refusalOf(token), 'Forbidden');

    await sandbox.control('POST /expire-tokens');
    assert.equal(await refusalOf(tokens.access_token), 'Forbidden');
    const [message] = await new Client(sandbox, tokens.access_token).subscribe(chat);
    assert.equal(message.errors[0].extensions.code, 'Forbidden');

    const renewed = (await sandbox.refresh(tokens.refresh_token)).json();
    assert.equal(await refusalOf(renewed.access_token), undefined);
    await sandbox.control('POST /expire-tokens', { refresh: true });
    assert.equal((await sandbox.refresh(renewed.refresh_token)).status, 400);
  });
});
