const processingMs = 300;

/** Notes that the file of an attachment or a project has arrived. False when nothing has that key any more. */
export function receiveUpload(state, key) {
  const row = [...state.data.attachments, ...state.data.projects].find((candidate) => candidate.key === key);
  if (!row) return false;
  row.uploadedAt = Date.now();
  state.save();
  return true;
}

/** Read off the clock rather than set by a timer, so that a restart leaves no upload half processed. */
export function uploadStatus({ uploadedAt }) {
  if (!uploadedAt) return 'pending';
  return Date.now() - uploadedAt < processingMs ? 'processing' : 'ready';
}
