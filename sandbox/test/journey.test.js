import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { describe, it } from 'node:test';
import { greenValley, hillside } from '../src/seed/ids.js';
import { Client } from './support/client.js';
import { formWithFile } from './support/request.js';
import { eventually, useSandbox } from './support/sandbox.js';

const readTask = 'query($id: Uint64!) { task(filter: {taskID: $id}) { title reporter { username } } }';

describe('a working day', () => {
  const sandbox = useSandbox();

  it('signs in, files a task with a photo, chats, and sees no other organization', async () => {
    const token = (await sandbox.signInWithPkce('worker')).json().access_token;
    const worker = new Client(sandbox, token, greenValley);

    const { id } = await worker.get('mutation { createTask(input: {title: "Mend the vent"}) { id } }');
    const { policy } = await worker.get(
      'mutation($input: AttachmentPayload!) { createTaskAttachment(input: $input) { policy { url formData } } }',
      { input: { name: 'vent ü.jpg', contentType: 'image/jpeg', parentID: id } },
    );
    const readyAttachments = () =>
      worker.get(
        `query($id: Uint64!) {
          retrieveAttachments(filter: {parentID: $id, statuses: ["ready"]}) { items { name size filetype source } }
        }`,
        { id },
      );
    assert.deepEqual((await readyAttachments()).items, []);
    const photo = randomBytes(200_000);
    const upload = await sandbox.request(policy.url, {
      body: formWithFile(policy.formData, 'file', 'vent.jpg', photo),
    });
    assert.equal(upload.status, 204);

    assert.deepEqual(await worker.get(readTask, { id }), { title: 'Mend the vent', reporter: { username: 'worker' } });
    const { source, ...attachment } = await eventually(async () => (await readyAttachments()).items[0]);
    assert.deepEqual(attachment, { name: 'vent ü.jpg', size: photo.length, filetype: 'image' });
    assert.deepEqual((await sandbox.request(source)).bytes, photo);

    const chunks = await worker.subscribe('subscription { chat(prompt: {prompt: "What is next?"}) { response } }');
    assert.ok(chunks.length > 3);
    assert.match(chunks.map(({ data }) => data.chat.response).join(''), /Mateo.*Service the irrigation pump.*Harvest/s);

    assert.equal(await new Client(sandbox, token, hillside).errorCode(readTask, { id: 201 }), 'Forbidden');
    assert.equal(await worker.errorCode(readTask, { id: 201 }), 'NotFound');
    assert.equal(await worker.errorCode(`{ devices(organizationId: "${hillside}") { id } }`), 'Forbidden');
  });

  it('keeps data and sign-ins over a restart, unless told to reset', async () => {
    const { refresh_token: refreshToken } = (await sandbox.passwordGrant('owner')).json();
    const create = 'mutation { createTask(input: {title: "Lasting"}) { id } }';
    const { id } = await (await sandbox.clientFor('owner')).get(create);

    await sandbox.stop();
    await sandbox.start();
    const tokens = (await sandbox.refresh(refreshToken)).json();
    const owner = new Client(sandbox, tokens.access_token, greenValley);
    assert.equal((await owner.get(readTask, { id })).title, 'Lasting');
    assert.equal((await owner.get(readTask, { id: 18446744073709551557n })).title, 'Check the first-aid kits');

    await sandbox.stop();
    await sandbox.start('--reset', '--password', 'chosen');
    assert.equal((await sandbox.refresh(tokens.refresh_token)).status, 400);
    assert.equal((await sandbox.passwordGrant('owner', 'chosen')).status, 200);
    assert.equal(await (await sandbox.clientFor('owner')).errorCode(readTask, { id }), 'NotFound');
  });
});
