import { badRequest } from '../graphql/errors.js';
import { userAt } from './fields.js';
import { nonBlank } from './input.js';
import { checkedLabel, findOrCreateLabel, labelsOf } from './labels.js';
import { page } from './lists.js';
import { ofTask } from './positions.js';
import { categoryOf, firstStatusName, statusNamed } from './statuses.js';
import { newStep } from './steps.js';
import { matchingTasks, taskSortKeys } from './task-filter.js';

const asGiven = (value) => value ?? null;

function memberId(id, context) {
  if (!context.organization.memberIds.includes(id))
    throw badRequest('The assignee is not a member of the organization.');
  return id;
}

/** For each member that a caller can set: the value to store for a given one, or an error. */
const settable = {
  title: (title) => nonBlank(title, 'title'),
  type: (type) => type ?? 'action',
  description: asGiven,
  projectID: (id, context) => (id ? context.get('projects', id).id : null),
  assigneeID: (id, context) => (id ? memberId(id, context) : null),
  statusName: (name, context) => (name ? statusNamed(name, context).name : firstStatusName(context)),
  priority: (priority) => priority ?? 'medium',
  startTime: asGiven,
  dueTime: asGiven,
};

const valuesOf = (input, names, context) =>
  Object.fromEntries(names.map((name) => [name, settable[name](input[name], context)]));

function memberOfMask(entry) {
  const name = Object.keys(settable).find((member) => member[0].toUpperCase() + member.slice(1) === entry);
  if (!name) throw badRequest(`"${entry}" cannot be in an update mask.`);
  return name;
}

function percentComplete(task, context) {
  if (categoryOf(task, context) === 'done') return 100;
  return Math.round((100 * task.steps.filter((step) => step.isCompleted).length) / Math.max(task.steps.length, 1));
}

function createTask({ input }, context) {
  const parent = input.parentID == null ? null : context.get('tasks', input.parentID);
  const values = valuesOf(
    { ...input, projectID: input.projectID ?? parent?.projectID },
    Object.keys(settable),
    context,
  );
  const labels = (input.labels ?? []).map(checkedLabel);
  const steps = (input.steps ?? []).map((step) => newStep(step, context));
  return context.insert('tasks', {
    ...values,
    id: context.nextId(),
    parentID: parent?.id ?? null,
    reporterID: context.user.id,
    archived: false,
    steps,
    labelIds: [...new Set(labels.map((label) => findOrCreateLabel(label, context).id))],
  });
}

const withSubtasks = (task, context) => [
  task,
  ...context.rows('tasks', { parentID: task.id }).flatMap((child) => withSubtasks(child, context)),
];

function erase(task, context) {
  context.remove('comments', { parentID: task.id });
  context.remove('attachments', { parentID: task.id });
  context.remove('sceneObjects', ofTask(task));
  context.remove('tasks', { id: task.id });
}

export default {
  TaskCore: {
    reporter: userAt('reporterID'),
    assignee: userAt('assigneeID'),
    percentComplete,
    labels: labelsOf,
    sceneObjects: (task, context) => context.rows('sceneObjects', ofTask(task)),
    children: (task, context) => context.rows('tasks', { parentID: task.id, archived: task.archived }),
    parent: (task, context) => (task.parentID == null ? null : context.get('tasks', task.parentID)),
  },

  Query: {
    tasks: ({ filter }, context) => page(matchingTasks(filter, context), filter, taskSortKeys),
    tasksCount: ({ filter }, context) => matchingTasks(filter, context).length,
    task: ({ filter }, context) => context.get('tasks', filter.taskID),
  },

  Mutation: {
    createTask,

    updateTask: ({ filter, input }, context) =>
      context.update(context.get('tasks', filter.taskID), valuesOf(input, input.updateMask.map(memberOfMask), context)),

    deleteTask({ filter, softDelete }, context) {
      for (const task of withSubtasks(context.get('tasks', filter.taskID), context)) {
        if (softDelete) context.update(task, { archived: true });
        else erase(task, context);
      }
      return true;
    },
  },
};
