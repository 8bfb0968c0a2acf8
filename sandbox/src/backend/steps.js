import { notFound } from '../graphql/errors.js';
import { userAt } from './fields.js';
import { givenMembers } from './input.js';

export const newStep = ({ content, isCompleted }, context) => ({
  id: context.nextId(),
  authorId: context.user.id,
  content,
  isCompleted: isCompleted ?? false,
});

function findStep({ taskID, stepID }, context) {
  const task = context.get('tasks', taskID);
  const step = task.steps.find(({ id }) => id === stepID);
  if (!step) throw notFound(`There is no step ${stepID}.`);
  return { task, step };
}

export default {
  TaskStep: { author: userAt('authorId') },

  Mutation: {
    createTaskStep({ input }, context) {
      const task = context.get('tasks', input.taskID);
      const step = newStep(input, context);
      context.update(task, { steps: [...task.steps, step] });
      return step;
    },

    updateTaskStep({ filter, input }, context) {
      const { task, step } = findStep(filter, context);
      context.update(task, {});
      return Object.assign(step, givenMembers(input));
    },

    deleteTaskStep({ filter }, context) {
      const { task, step } = findStep(filter, context);
      context.update(task, { steps: task.steps.filter((other) => other !== step) });
      return true;
    },
  },
};
