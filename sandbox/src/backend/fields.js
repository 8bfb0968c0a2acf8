// Field resolvers that several types share.

/** The user whose id the row holds under `member`. */
export const userAt = (member) => (row, context) => context.userById(row[member]);

/** The address of the file whose key the row holds under `member`. */
export const urlAt = (member) => (row, context) => context.storage.url(row[member]);

/** Of a row that stands for the file at its `key`. */
export const fileFields = {
  size: (row, context) => context.storage.size(row.key) ?? 0,
  source: urlAt('key'),
  thumb: urlAt('thumbKey'),
};

/** Nothing is transcoded here, so the file is its own optimized version. */
export const mediaFields = { ...fileFields, optimized: urlAt('key') };
