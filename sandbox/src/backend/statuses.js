import { conflict, notFound } from '../graphql/errors.js';
import { userAt } from './fields.js';
import { hexColor, unusedName } from './input.js';
import { byNameAndAuthor } from './labels.js';
import { ordered, page } from './lists.js';

const sortKeys = { sequence: (status) => status.sequence };

/** The workflow with which every organization starts. */
export const defaultStatuses = (authorId) =>
  [
    { name: 'To Do', category: 'open', hexColor: '#8FA3B0' },
    { name: 'In Progress', category: 'active', hexColor: '#4C9AFF' },
    { name: 'In Review', category: 'active', hexColor: '#FFAB00' },
    { name: 'Done', category: 'done', hexColor: '#36B37E' },
    { name: 'Cancelled', category: 'closed', hexColor: '#FF7452' },
  ].map((status, index) => ({ ...status, sequence: index + 1, authorId }));

const inSequence = (context) => ordered(context.rows('statuses'), { orderby: 'sequence' }, sortKeys);

export const firstStatusName = (context) => inSequence(context)[0]?.name ?? null;
export const categoryOf = (task, context) => context.rows('statuses', { name: task.statusName })[0]?.category;

export function statusNamed(name, context) {
  const [status] = context.rows('statuses', { name });
  if (!status) throw notFound(`There is no status "${name}".`);
  return status;
}

export default {
  TaskStatus: { author: userAt('authorId') },

  Query: {
    taskStatuses: ({ filter }, context) =>
      page(context.rows('statuses').filter(byNameAndAuthor(filter, context)), filter, sortKeys),
  },

  Mutation: {
    createTaskStatus: ({ input }, context) =>
      context.insert('statuses', {
        name: unusedName(input.name, context.rows('statuses'), 'status'),
        hexColor: hexColor(input.hexColor),
        category: input.category ?? 'open',
        sequence: input.sequence ?? (inSequence(context).at(-1)?.sequence ?? 0) + 1,
        authorId: context.user.id,
      }),

    deleteTaskStatus({ filter }, context) {
      const { name } = statusNamed(filter.name, context);
      if (context.rows('tasks', { statusName: name, archived: false }).length > 0)
        throw conflict(`The status "${name}" is still in use.`);
      context.remove('statuses', { name });
      return true;
    },
  },
};
