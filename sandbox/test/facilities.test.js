import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { anchorId, deviceId, mainHall, sceneObjectId, tomatoGreenhouse } from '../src/seed/ids.js';
import { day, isoTime, startOfToday } from '../src/support/time.js';
import { useSandbox } from './support/sandbox.js';

const position = (x) => ({ data: [1, 0, 0, x, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1], orientation: 'row_first' });

describe('facilities', () => {
  const sandbox = useSandbox();
  let owner;
  beforeEach(async () => (owner = await sandbox.clientFor('owner')));

  const sceneObjects = async (filter, fields) =>
    (
      await owner.get(`query($filter: SceneObjectsFilter!) { sceneObjects(filter: $filter) { items { ${fields} } } }`, {
        filter,
      })
    ).items;

  it('creates and renames a facility, and deletes one with its spaces', async () => {
    const { project } = await owner.get(
      'mutation { createProject(input: {name: "Barn", description: "Hay"}) { project { id } } }',
    );
    const rename = `mutation { updateProject(filter: {projectID: "${project.id}"}, input: {name: "Shed", description: null}) { name description } }`;
    assert.deepEqual(await owner.get(rename), { name: 'Shed', description: 'Hay' });

    await owner.get(`mutation { deleteProject(filter: {projectID: "${tomatoGreenhouse}"}) }`);
    assert.deepEqual((await owner.get('{ anchors(filter: {}) { items { id } } }')).items, []);
    assert.deepEqual(await owner.get('{ task(filter: {taskID: 102}) { projectID sceneObjects { id } } }'), {
      projectID: null,
      sceneObjects: [],
    });
  });

  for (const [kind, target, sourceID] of [
    ['Task', 'taskID: 107', '107'],
    ['Device', `deviceId: "${deviceId(2)}", projectId: "${tomatoGreenhouse}"`, deviceId(2)],
  ])
    it(`keeps a ${kind.toLowerCase()}'s position as a scene object`, async () => {
      const placing = (verb, where) =>
        `mutation($p: TransformMatrixPayload!) { ${verb}${kind}Position(${target}, ${where}, position: $p) }`;
      const placed = async () =>
        (
          await sceneObjects(
            { localizationProviderIDs: [mainHall], depthLevels: [0] },
            'id transform { data orientation } externalReference { sourceID }',
          )
        ).filter(({ externalReference }) => externalReference?.sourceID === sourceID);

      const set = placing('set', `localizationProviderID: "${mainHall}"`);
      assert.equal(await owner.errorCode(set, { p: { ...position(1), data: [1] } }), 'BadRequest');
      await owner.get(set, { p: position(1) });
      const [{ id }] = await placed();
      await owner.get(placing('update', `sceneObjectID: "${id}"`), { p: position(2.5) });
      assert.deepEqual(
        (await placed()).map(({ transform }) => transform),
        [position(2.5)],
      );

      const unset = (objectId) => `mutation { unset${kind}Position(${target}, sceneObjectID: "${objectId}") }`;
      assert.equal(await owner.errorCode(unset(sceneObjectId(31))), 'NotFound');
      await owner.get(unset(id));
      assert.deepEqual(await placed(), []);
    });

  it('stores a calibration', async () => {
    const input = { registered: true, transform: position(3) };
    await owner.get(
      `mutation($input: ImageAnchorModificationPayload!) { updateImageAnchor(filter: {anchorID: "${anchorId(4)}"}, input: $input) { id } }`,
      { input },
    );
    const { items } = await owner.get(
      '{ anchors(filter: {registered: true}) { items { content { ... on ImageAnchor { transform { data } } } } } }',
    );
    assert.equal(items.length, 4);
    assert.deepEqual(items[1].content.transform.data, [0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, -3.9, 1.5, -1, 1]);
    assert.deepEqual(items[3].content.transform.data, input.transform.data);
  });

  it('gives a procedure level by level', async () => {
    const [plan] = await sceneObjects(
      { depthLevels: [0, 1], metadataSchemaDefinitionNames: ['Procedure Plan'] },
      'id childrenCount',
    );
    const items = await sceneObjects(
      { parentID: plan.id, depthLevels: [2], order: 'asc', orderby: 'depth_level_order' },
      'id metadata',
    );
    assert.equal(items.length, plan.childrenCount);
    assert.equal(new Set(items.flatMap(({ metadata }) => metadata.animation?.config.type ?? [])).size, 7);
    const media = await sceneObjects(
      { parentID: items[0].id, assetTypes: ['media'] },
      'asset { content { ... on AssetMedia { filetype } } }',
    );
    assert.deepEqual(
      media.map(({ asset }) => asset.content.filetype),
      ['audio', 'video'],
    );
  });

  it('aggregates readings', async () => {
    const series = async (filter) =>
      (
        await owner.get(
          `query($filter: TimeSeriesFilter) {
        timeSeries(deviceId: "${deviceId(1)}", attributeName: "air_temperature", filter: $filter) { dataPoints { timestamp value } }
      }`,
          { filter },
        )
      ).dataPoints;
    const yesterday = {
      fromDate: isoTime(startOfToday() - day).replace('+', '.0000000+'),
      toDate: isoTime(startOfToday() - 1),
    };
    const hours = (await series(yesterday)).map(({ value }) => value);
    assert.equal(hours.length, 24);
    assert.deepEqual(await series({ ...yesterday, aggregationMethod: 'Max', aggregationPeriod: 'Day' }), [
      { timestamp: isoTime(startOfToday() - day), value: Math.max(...hours) },
    ]);
    assert.ok([12, 13].includes((await series({ aggregationPeriod: 'Month' })).length));
  });

  it("stamps the weather mast's days and months at the farm's midnight", async () => {
    const stamps = async (period) =>
      (
        await owner.get(`{
        timeSeries(deviceId: "${deviceId(5)}", attributeName: "wind_speed", filter: {aggregationPeriod: ${period}}) {
          dataPoints { timestamp }
        }
      }`)
      ).dataPoints.map(({ timestamp }) => timestamp);
    const days = await stamps('Day');
    assert.match(days.at(-1), /^\d{4}-\d\d-\d\dT00:00:00\+01:00$/);
    assert.equal(Date.parse(days.at(-1)) - Date.parse(days.at(-2)), day * 1000);
    assert.match((await stamps('Month')).at(-1), /^\d{4}-\d\d-01T00:00:00\+01:00$/);
  });

  it("names the model's nodes by the ids of the tree, all within the depth that the app asks for", async () => {
    const { glbUrl } = await owner.get(`{ project(filter: {projectID: "${tomatoGreenhouse}"}) { glbUrl } }`);
    const { bytes } = await sandbox.request(glbUrl);
    const { nodes } = JSON.parse(bytes.subarray(20, 20 + bytes.readUInt32LE(12)));

    const selection = (levels) => `id ifcGlobalId ${levels > 0 ? `children { ${selection(levels - 1)} }` : ''}`;
    const { roots } = await owner.get(
      `{ bimTree(filter: {projectId: "${tomatoGreenhouse}"}) { roots { ${selection(6)} } } }`,
    );
    const flatten = (node) => [node, ...(node.children ?? []).flatMap(flatten)];
    const elements = roots.flatMap(flatten);
    assert.deepEqual(
      elements.map(({ ifcGlobalId }) => ifcGlobalId),
      nodes.map(({ name }) => name),
    );

    const { properties } = await owner.get(
      `{ bimElement(filter: {projectId: "${tomatoGreenhouse}", elementId: "${elements.at(-1).id}"}) { properties } }`,
    );
    assert.deepEqual(properties.Qto_FurnitureBaseQuantities, { Length: 2, Width: 0.8, Height: 0.9 });
  });
});
