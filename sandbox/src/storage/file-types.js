import { extname } from 'node:path';

const mimeByExtension = {
  '.gif': 'image/gif',
  '.glb': 'model/gltf-binary',
  '.jpeg': 'image/jpeg',
  '.jpg': 'image/jpeg',
  '.m4a': 'audio/mp4',
  '.mov': 'video/quicktime',
  '.mp3': 'audio/mpeg',
  '.mp4': 'video/mp4',
  '.ogg': 'audio/ogg',
  '.pdf': 'application/pdf',
  '.png': 'image/png',
  '.txt': 'text/plain',
  '.wav': 'audio/wav',
  '.webm': 'video/webm',
  '.webp': 'image/webp',
};

export const mimeOf = (name) => mimeByExtension[extname(name).toLowerCase()] ?? 'application/octet-stream';

/** The app's kind of media for a MIME type. */
export const filetypeOf = (mime) => /^(image|video|audio)\//i.exec(mime)?.[1].toLowerCase() ?? 'document';
