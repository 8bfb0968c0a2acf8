import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { Storage } from '../src/storage/storage.js';
import { formWithFile } from './support/request.js';
import { useSandbox } from './support/sandbox.js';

describe('storage', () => {
  const sandbox = useSandbox();

  it('takes a file only under an intact, current policy, and keeps it in its folder', async () => {
    const owner = await sandbox.clientFor('owner');
    const { attachment, policy } = await owner.get(`mutation {
      createTaskAttachment(input: {name: "../../state.json", contentType: "text/plain", parentID: 101}) {
        attachment { id source } policy { url formData }
      }
    }`);
    const post = async (fields) =>
      (await sandbox.request(policy.url, { body: formWithFile(fields, 'file', 'a', 'text') })).status;
    const { formData } = policy;
    const secret = JSON.parse(readFileSync(join(sandbox.dataDir, 'keys/secrets.json'))).storage;
    const expired = new Storage({ secret }).presign(formData.key, 'text/plain', 1).formData;

    for (const fields of [{}, { ...formData, signature: 'f00' }, { ...formData, key: '../state.json' }, expired])
      assert.equal(await post(fields), 403);
    assert.equal(await post(formData), 204);
    assert.equal(readFileSync(join(sandbox.dataDir, 'storage', formData.key), 'utf8'), 'text');

    await owner.get(`mutation { deleteTaskAttachment(filter: {parentID: 101, attachmentID: "${attachment.id}"}) }`);
    assert.equal((await sandbox.request(attachment.source)).status, 404);
    assert.equal(await post(formData), 404);
  });

  it('serves ranges, and nothing outside its folder', async () => {
    const url = sandbox.config.demo.videoUrl;
    const { bytes } = await sandbox.request(url);
    for (const [range, expected] of [
      ['4-7', bytes.subarray(4, 8)],
      ['-5', bytes.subarray(-5)],
      ['9-99999999', bytes.subarray(9)],
    ]) {
      const response = await sandbox.request(url, { headers: { Range: `bytes=${range}` } });
      assert.deepEqual([response.status, response.bytes], [206, expected]);
    }
    assert.equal((await sandbox.request(url, { headers: { Range: `bytes=${bytes.length}-` } })).status, 416);
    for (const key of [
      '../state.json',
      '..%2Fstate.json',
      'seed/..%2F..%2Fpackage.json',
      'seed/%00',
      `seed/${'a'.repeat(300)}`,
    ])
      assert.equal((await sandbox.request(url, { path: `/storage/${key}` })).status, 404);
  });

  it('has every file that the seed and the configuration name', async () => {
    const { tasks, ...tables } = await sandbox.control('GET /state');
    const keys = new Set(JSON.stringify([tables, sandbox.config]).match(/seed\/[\w.-]+/g));
    assert.ok(keys.size > 15);
    for (const key of keys) {
      const { status, headers } = await sandbox.request(new URL(`/storage/${key}`, sandbox.config.demo.modelUrl).href, {
        method: 'HEAD',
      });
      assert.ok(status === 200 && headers['content-length'] > 500, key);
    }
  });
});
