import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { greenValley, hillside, owner, riverside, worker } from '../src/seed/ids.js';
import { formWithFile } from './support/request.js';
import { useSandbox } from './support/sandbox.js';

const idsOf = async (client, field) => (await client.get(`{ ${field} { id } }`)).map(({ id }) => id);

describe('organizations', () => {
  const sandbox = useSandbox();

  it('creates one with an uploaded icon, updates it and deletes it', async () => {
    const operations = JSON.stringify({
      query:
        'mutation Create($input: CreateOrganizationPayload!) { createOrganization(input: $input) { id icon domains } }',
      variables: { input: { name: 'Nora Farm', domains: 'a.example, b.example', icon: null } },
    });
    const form = formWithFile({ operations, map: '{ "0": ["variables.input.icon"] }' }, '0', 'icon.png', 'pixels');
    const { id, icon, domains } = (await (await sandbox.clientFor('newcomer', null)).post(form)).json().data
      .createOrganization;
    assert.deepEqual(domains, ['a.example', 'b.example']);
    const [logged] = await sandbox.control('GET /requests?operation=Create');
    assert.deepEqual(
      logged.form.map(({ name, size }) => [name, size]),
      [
        ['operations', undefined],
        ['map', undefined],
        ['0', 6],
      ],
    );

    const nora = await sandbox.clientFor('newcomer', id);
    await nora.get('mutation { updateOrganization(input: {name: "Renamed", icon: null}) }');
    assert.deepEqual(await nora.get('{ organizations { name icon } }'), [{ name: 'Renamed', icon }]);
    assert.equal((await sandbox.request(icon)).text, 'pixels');
    assert.equal(
      (await nora.get('mutation { createTask(input: {title: "First"}) { statusName } }')).statusName,
      'To Do',
    );

    await nora.get(`mutation { deleteOrganization(idOfOrganization: "${id}") }`);
    assert.doesNotMatch(JSON.stringify((await sandbox.control('GET /state')).statuses), new RegExp(id));
    assert.equal((await sandbox.request(icon)).status, 404);
    assert.deepEqual(await idsOf(nora, 'organizations'), []);
  });

  it('follows joining, inviting, leaving and removing', async () => {
    const nora = await sandbox.clientFor('newcomer', riverside);
    assert.equal(
      await nora.errorCode(`mutation { joinPublicOrganization(idOfOrganization: "${greenValley}") }`),
      'NotFound',
    );
    await nora.get(`mutation { joinPublicOrganization(idOfOrganization: "${riverside}") }`);
    assert.deepEqual(await idsOf(nora, 'getPublicOrganizations'), [hillside]);

    const olivia = await sandbox.clientFor('owner');
    await olivia.get('mutation { inviteUserToOrganization(input: {email: "newcomer@tillora.example"}) }');
    await nora.get('mutation { leaveOrganization }');
    assert.deepEqual(await idsOf(nora, 'organizations'), [greenValley]);

    const mateo = await sandbox.clientFor('worker');
    await olivia.get(`mutation { removeUserFromOrganization(idOfUserToRemove: "${worker}") }`);
    assert.equal(await mateo.errorCode('{ organizationMembers { id } }'), 'Forbidden');
    assert.equal(await olivia.errorCode('mutation { leaveOrganization }'), 'BadRequest');
  });

  it("keeps the owner's powers from other members", async () => {
    const mateo = await sandbox.clientFor('worker');
    for (const field of [
      'updateOrganization(input: {name: "Mine"})',
      `removeUserFromOrganization(idOfUserToRemove: "${owner}")`,
      `deleteOrganization(idOfOrganization: "${greenValley}")`,
    ])
      assert.equal(await mateo.errorCode(`mutation { ${field} }`), 'PermissionDenied');
  });
});
