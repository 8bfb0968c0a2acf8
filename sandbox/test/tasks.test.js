import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import * as ids from '../src/seed/ids.js';
import { stringify } from '../src/support/exact-json.js';
import { day, startOfToday } from '../src/support/time.js';
import { useSandbox } from './support/sandbox.js';

const hugeId = 18446744073709551557n;

describe('tasks', () => {
  const sandbox = useSandbox();
  let owner;
  beforeEach(async () => (owner = await sandbox.clientFor('owner')));

  const list = (filter) =>
    owner.get(
      'query($filter: TasksFilter!) { tasks(filter: $filter) { items { id } pageInfo { totalPages totalItems } } }',
      { filter },
    );
  const idsOf = async (filter) => (await list(filter)).items.map(({ id }) => id);
  const read = (id, fields) => owner.get(`{ task(filter: {taskID: ${id}}) { ${fields} } }`);

  it('filters, orders and pages', async () => {
    const today = { fromTime: startOfToday(), toTime: startOfToday() + day - 1 };
    const cases = [
      [{ assigneeID: ids.worker, ...today, orderby: 'priority', order: 'desc' }, [104, 101, 107]],
      [{ types: ['finding'], statusNames: null, priorities: [], labels: [], order: 'desc' }, [103, 102]],
      [{ labels: [2, 5] }, [hugeId, 101, 102]],
      [{ query: 'PUMP', priorities: ['critical'] }, [104]],
      [{ archiveInclusion: 'archived' }, [113]],
      [{ projectID: ids.northField, isOverdue: true }, [110]],
      [
        { assigneeID: ids.jonas, includeUnassigned: true, statusNames: ['To Do'], orderby: 'due_date' },
        [106, 102, 103, 114],
      ],
      [{ orderby: 'title', pagination: { page: 2, size: 2 } }, [hugeId, 103]],
    ];
    for (const [filter, expected] of cases) assert.deepEqual(await idsOf(filter), expected, stringify(filter));
    assert.deepEqual((await list({ pagination: { page: 1, size: 4 } })).pageInfo, { totalPages: 4, totalItems: 14 });
  });

  it('carries a 64-bit id as an exact number, both ways', async () => {
    const query = 'query($id: Uint64!) { task(filter: {taskID: $id}) { id } }';
    const response = await owner.post(`{"query":"${query}","variables":{"id":${hugeId}}}`);
    assert.equal(response.text, `{"data":{"task":{"id":${hugeId}}}}`);
    assert.equal(await owner.errorCode(query, { id: hugeId - 1n }), 'NotFound');
    for (const id of ['101', -1, 1.5, 2n ** 64n]) assert.equal(await owner.errorCode(query, { id }), 'BadRequest');
  });

  it('updates what the mask names, and nothing when a part is wrong', async () => {
    const update = 'mutation($input: TaskModifications!) { updateTask(filter: {taskID: 101}, input: $input) { id } }';
    await owner.get(update, {
      input: { title: 'New', priority: 'low', updateMask: ['Title', 'AssigneeID', 'DueTime'] },
    });
    for (const updateMask of [['title'], ['Title', 'AssigneeID']])
      assert.equal(
        await owner.errorCode(update, { input: { title: 'No', assigneeID: ids.newcomer, updateMask } }),
        'BadRequest',
      );
    assert.deepEqual(await read(101, 'title priority dueTime assignee { id }'), {
      title: 'New',
      priority: 'high',
      dueTime: null,
      assignee: null,
    });
  });

  it('archives or erases a task with its subtasks', async () => {
    await owner.get('mutation { deleteTask(filter: {taskID: 104}, softDelete: true) }');
    assert.deepEqual(await idsOf({ archiveInclusion: 'archived' }), [113, 104, 105, 106]);

    await owner.get('mutation { deleteTask(filter: {taskID: 101}, softDelete: false) }');
    assert.deepEqual(await idsOf({ archiveInclusion: 'all', types: ['finding'] }), []);
    const { attachments, comments, sceneObjects } = await sandbox.control('GET /state');
    assert.deepEqual([attachments.length, comments.length], [0, 1]);
    assert.ok(sceneObjects.every(({ sourceType }) => sourceType !== 'task'));
  });

  it('keeps steps, labels and statuses', async () => {
    const task = await owner.get(`mutation { createTask(input: {
      title: "Sub", parentID: 109, steps: [{content: "a"}, {content: "b"}], labels: [{name: "pests"}, {name: "Fresh"}]
    }) { id projectID statusName steps { id } } }`);
    assert.deepEqual([task.projectID, task.statusName], [ids.seedlingHouse, 'To Do']);
    await owner.get(`mutation {
      updateTaskStep(filter: {taskID: ${task.id}, stepID: ${task.steps[0].id}}, input: {isCompleted: true}) { id }
      deleteTaskStep(filter: {taskID: ${task.id}, stepID: ${task.steps[1].id}})
      createTaskStep(input: {taskID: ${task.id}, content: "c"}) { id }
      assignTaskLabel(input: {taskID: ${task.id}, labelID: 1}) { id }
      assignSecond: assignTaskLabel(input: {taskID: ${task.id}, labelID: 3}) { id }
      removeTaskLabel(input: {taskID: ${task.id}, labelID: 3}) { id }
      deleteLabel(filter: {labelID: 2})
    }`);
    assert.deepEqual(await read(task.id, 'percentComplete steps { content } labels { name }'), {
      percentComplete: 50,
      steps: [{ content: 'a' }, { content: 'c' }],
      labels: [{ name: 'Fresh' }, { name: 'Irrigation' }],
    });

    assert.equal(await owner.errorCode('mutation { createLabel(input: {name: "fresh"}) { id } }'), 'Conflict');
    assert.equal(await owner.errorCode('mutation { deleteTaskStatus(filter: {name: "To Do"}) }'), 'Conflict');
    assert.deepEqual(await owner.get('mutation { createTaskStatus(input: {name: "Blocked"}) { sequence } }'), {
      sequence: 6,
    });
    assert.equal(await owner.get('mutation { deleteTaskStatus(filter: {name: "Blocked"}) }'), true);
  });

  it('lets only its author change a comment', async () => {
    const { id } = await owner.get('mutation { createTaskComment(input: {parentID: 101, content: "Draft"}) { id } }');
    const remove = `mutation { deleteTaskComment(filter: {parentID: 101, commentID: ${id}}) }`;
    const newest = async () =>
      (await owner.get('{ taskComments(filter: {parentID: 101, order: desc}) { items { content } } }')).items[0]
        .content;
    assert.equal(await (await sandbox.clientFor('worker')).errorCode(remove), 'PermissionDenied');
    await owner.get(
      `mutation { updateTaskComment(filter: {parentID: 101, commentID: ${id}}, input: {content: "Final"}) { id } }`,
    );
    assert.equal(await newest(), 'Final');
    await owner.get(remove);
    assert.match(await newest(), /^Aphids confirmed/);
  });

  it('summarizes and drafts tasks from the data', async () => {
    const summary = await owner.get(
      `{ generateSummary(filter: {assigneeID: "${ids.worker}"}) { taskSummary taskPriorityOrder } }`,
    );
    assert.deepEqual(summary.taskPriorityOrder, [104, 101, 107]);
    assert.match(summary.taskSummary, /\{\{TASK:104\}\}/);
    const draft =
      '{ generateTaskFields(input: {title: "Fix the leak", fields: [TASK_FIELD_LABELS]}) { priority labels { name } } }';
    assert.deepEqual(await owner.get(draft), { priority: null, labels: [{ name: 'Irrigation' }] });
  });
});
