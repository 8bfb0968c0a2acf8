import { filetypeOf } from '../storage/file-types.js';
import { mediaFields, userAt } from './fields.js';
import { nonBlank } from './input.js';
import { is, isAmong, mentions, page } from './lists.js';
import { uploadStatus } from './uploads.js';

/** The members that describe a file. Videos are not decoded here, so they all share one thumbnail. */
export function describeFile(name, mime, key) {
  const filetype = filetypeOf(mime);
  return { name, mime, key, filetype, thumbKey: { image: key, video: 'seed/video-poster.png' }[filetype] };
}

const attachmentMatches = (filter) => (attachment) =>
  is(filter.ownerID, attachment.ownerId) &&
  isAmong(filter.attachmentIDs, attachment.id) &&
  isAmong(filter.statuses, uploadStatus(attachment)) &&
  isAmong(filter.filetypes, attachment.filetype) &&
  mentions(filter.query, attachment.name);

export default {
  Attachment: { ...mediaFields, status: uploadStatus, owner: userAt('ownerId') },

  Query: {
    retrieveAttachments({ filter }, context) {
      const attachments = context.rows('attachments', { parentID: context.get('tasks', filter.parentID).id });
      return page(attachments.filter(attachmentMatches(filter)), filter);
    },
  },

  Mutation: {
    createTaskAttachment({ input }, context) {
      const attachment = context.insert('attachments', {
        ...describeFile(nonBlank(input.name, 'file name'), input.contentType, context.storage.newKey(input.name)),
        parentID: context.get('tasks', input.parentID).id,
        ownerId: context.user.id,
      });
      return { attachment, policy: context.storage.presign(attachment.key, attachment.mime) };
    },

    deleteTaskAttachment({ filter }, context) {
      const { id } = context.get('attachments', filter.attachmentID, { parentID: filter.parentID });
      context.remove('attachments', { id });
      return true;
    },
  },
};
