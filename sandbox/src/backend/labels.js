import { userAt } from './fields.js';
import { hexColor, nonBlank, sameName, unusedName } from './input.js';
import { is, mentions, page } from './lists.js';

/** The filter that labels and statuses have in common. */
export const byNameAndAuthor = (filter, context) => (row) =>
  mentions(filter.query, row.name) && is(filter.authorID, context.userById(row.authorId).number);

export const checkedLabel = (input) => ({ name: nonBlank(input.name, 'name'), hexColor: hexColor(input.hexColor) });
export const labelsOf = (task, context) => task.labelIds.map((id) => context.get('labels', id));

export const findOrCreateLabel = (label, context) =>
  context.rows('labels').find(({ name }) => sameName(name, label.name)) ??
  context.insert('labels', { ...label, id: context.nextId(), authorId: context.user.id });

const without = (ids, unwanted) => ids.filter((id) => id !== unwanted);

const changeLabels =
  (change) =>
  ({ input }, context) => {
    const task = context.get('tasks', input.taskID);
    context.update(task, { labelIds: change(task.labelIds, context.get('labels', input.labelID).id) });
    return labelsOf(task, context);
  };

export default {
  Label: { author: userAt('authorId') },

  Query: {
    labels: ({ filter }, context) => page(context.rows('labels').filter(byNameAndAuthor(filter, context)), filter),
  },

  Mutation: {
    createLabel({ input }, context) {
      unusedName(input.name, context.rows('labels'), 'label');
      return findOrCreateLabel(checkedLabel(input), context);
    },

    deleteLabel({ filter }, context) {
      const { id } = context.get('labels', filter.labelID);
      for (const task of context.rows('tasks')) task.labelIds = without(task.labelIds, id);
      context.remove('labels', { id });
      return true;
    },

    assignTaskLabel: changeLabels((ids, id) => [...new Set([...ids, id])]),
    removeTaskLabel: changeLabels(without),
  },
};
