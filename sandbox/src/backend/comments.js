import { permissionDenied } from '../graphql/errors.js';
import { userAt } from './fields.js';
import { nonBlank } from './input.js';
import { is, mentions, page } from './lists.js';

function ownComment({ parentID, commentID }, context) {
  const comment = context.get('comments', commentID, { parentID });
  if (comment.authorId !== context.user.id) throw permissionDenied('Only its author may change a comment.');
  return comment;
}

export default {
  Comment: { author: userAt('authorId') },

  Query: {
    taskComments({ filter }, context) {
      const comments = context.rows('comments', { parentID: context.get('tasks', filter.parentID).id });
      const matches = ({ authorId, content }) => is(filter.authorID, authorId) && mentions(filter.query, content);
      return page(comments.filter(matches), filter, { name: (comment) => comment.content });
    },
  },

  Mutation: {
    createTaskComment: ({ input }, context) =>
      context.insert('comments', {
        parentID: context.get('tasks', input.parentID).id,
        content: nonBlank(input.content, 'comment'),
        id: context.nextId(),
        authorId: context.user.id,
      }),

    updateTaskComment: ({ filter, input }, context) =>
      context.update(ownComment(filter, context), { content: nonBlank(input.content, 'comment') }),

    deleteTaskComment({ filter }, context) {
      context.remove('comments', { id: ownComment(filter, context).id });
      return true;
    },
  },
};
