import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { schema } from '../src/graphql/schema.js';
import { Client } from './support/client.js';
import { formWithFile } from './support/request.js';
import { eventually, useSandbox } from './support/sandbox.js';

const count = 'query Count { tasksCount(filter: {}) }';
const create = 'mutation Create($title: String!) { createTask(input: {title: $title}) { id } }';
const chat = 'subscription Chat { chat(prompt: {prompt: "Hello"}) { response } }';

describe('the GraphQL endpoint', () => {
  const sandbox = useSandbox();

  it('has a resolver for every root field', () => {
    const types = [schema.getQueryType(), schema.getMutationType(), schema.getSubscriptionType()];
    const fields = types.flatMap((type) => Object.values(type.getFields()));
    assert.deepEqual(
      fields.filter(({ resolve }) => !resolve).map(({ name }) => name),
      [],
    );
  });

  it('serves the demo operations without a token', async () => {
    const anyone = new Client(sandbox);
    assert.ok((await anyone.get(`{ capsule(id: "${sandbox.config.demo.capsuleId}") { type } }`)).type);
    assert.ok((await anyone.get('{ launchLatest { mission_name } }')).mission_name);
    const messages = await anyone.subscribe('subscription { onMessageReceived { id } }');
    assert.deepEqual(
      messages.map(({ data }) => data.onMessageReceived.id),
      ['1', '2', '3'],
    );
  });

  it('refuses bad requests, and lives on', async () => {
    const owner = await sandbox.clientFor('owner');
    for (const query of [
      '{',
      '{ nothing }',
      create,
      chat,
      '{ tasks(filter: {pagination: {page: 0, size: 1}}) { items { id } } }',
    ])
      assert.equal(await owner.errorCode(query), 'BadRequest', query);
    assert.equal(await (await sandbox.clientFor('owner', null)).errorCode(count), 'BadRequest');
    await assert.rejects(owner.subscribe('subscription { nothing }'));

    const polluting = formWithFile({ operations: '{"query":"{}"}', map: '{"0":["__proto__.x"]}' }, '0', 'a', 'a');
    for (const body of ['', '{', 'null', '{"query":1}', '{"query":"{}","variables":[]}', polluting])
      assert.equal((await owner.post(body)).status, 400);
    for (const [type, body] of [
      ['', ''],
      ['; boundary=b', '--b\r\nContent-Disposition: form-data; name="0"; filename="a"\r\n\r\ncut'],
    ]) {
      const headers = { 'Content-Type': `multipart/form-data${type}` };
      assert.equal((await sandbox.request(owner.url, { headers, body })).status, 400);
    }
    assert.equal(await owner.get(count), 14);
  });
});

describe('the controls', () => {
  const sandbox = useSandbox();

  it('logs operations, variables, headers and forms', async () => {
    const owner = await sandbox.clientFor('owner');
    await owner.get(create, { title: 'Logged' });
    const [signIn, call] = await sandbox.control('GET /requests');
    assert.deepEqual(
      signIn.form.map(({ name }) => name),
      ['client_id', 'grant_type', 'username', 'password', 'scope'],
    );
    assert.deepEqual(
      [call.operation, call.variables, call.headers.organization],
      ['Create', { title: 'Logged' }, owner.headers.Organization],
    );

    const fromWebPage = await sandbox.request(`${sandbox.ready.control}/requests`, {
      headers: { Origin: 'https://a.example' },
    });
    assert.equal(fromWebPage.status, 403);
  });

  it('answers in place of the next calls of an operation or a path', async () => {
    const owner = await sandbox.clientFor('owner');
    const attempt = () => owner.post(JSON.stringify({ query: create, variables: { title: 'Never' } }));
    for (const fault of [{ status: 503, count: 2 }, { error: { code: 'Odd' } }, { body: '<html>' }, { drop: true }])
      await sandbox.control('POST /faults', { operation: 'Create', ...fault });

    assert.deepEqual([(await attempt()).status, (await attempt()).status], [503, 503]);
    assert.equal((await attempt()).json().errors[0].extensions.code, 'Odd');
    assert.equal((await attempt()).text, '<html>');
    await assert.rejects(attempt(), { code: 'ECONNRESET' });
    assert.equal(await owner.get(count), 14);
    assert.ok((await attempt()).json().data.createTask);

    await sandbox.control('POST /faults', { path: '/realms/', status: 500 });
    assert.equal((await sandbox.passwordGrant('owner')).status, 500);
    assert.ok((await sandbox.control('POST /faults', { operation: 'Create', typo: 1 })).errors);
  });

  it("carries out a colleague's operation as that user, in his organization", async () => {
    const owner = await sandbox.clientFor('owner');
    const as = (login, query) =>
      sandbox.control('POST /as', { login, organization: owner.headers.Organization, query });
    assert.ok((await as('priya', 'mutation { createTask(input: {title: "Hers"}) { id } }')).data.createTask);
    assert.equal(await owner.get(count), 15);
    assert.equal((await as('newcomer', count)).errors[0].extensions.code, 'Forbidden');
    assert.ok((await sandbox.control('POST /as', { login: 'nobody', query: count })).errors);
  });

  it('holds a call until it is released, while others pass', async () => {
    const owner = await sandbox.clientFor('owner');
    const { id } = await sandbox.control('POST /faults', { operation: 'Count', hold: true, delayMs: 1 });
    const held = owner.get(count);
    await eventually(async () => (await sandbox.control('GET /faults'))[0].held === 1);
    await owner.get(create, { title: 'Overtaking' });
    assert.deepEqual(await sandbox.control('POST /release', { id }), { released: 1 });
    assert.equal(await held, 15);
  });

  it('counts a held call whose client hangs up, and releases it no more', async () => {
    const { id } = await sandbox.control('POST /faults', { path: '/storage/seed/', hold: true });
    const hangUp = new AbortController();
    const held = sandbox.request(sandbox.config.demo.imageUrl, { signal: hangUp.signal }).catch(({ name }) => name);
    await eventually(async () => (await sandbox.control('GET /faults'))[0].held === 1);
    hangUp.abort();
    assert.equal(await held, 'AbortError');
    await eventually(async () => (await sandbox.control('GET /faults'))[0].abandoned === 1);
    assert.deepEqual(await sandbox.control('POST /release', { id }), { released: 0 });
  });

  it('scripts or drops a subscription', async () => {
    const owner = await sandbox.clientFor('owner');
    const script = [{ data: { chat: { response: 'One' } } }, { errors: [{ message: 'Two' }] }];
    await sandbox.control('POST /faults', { operation: 'Chat', body: script });
    await sandbox.control('POST /faults', { operation: 'Chat', drop: true });
    assert.deepEqual(await owner.subscribe(chat), script);
    await assert.rejects(owner.subscribe(chat), { code: 1006 });
  });
});
