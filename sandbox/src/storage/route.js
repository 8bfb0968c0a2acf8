import { createReadStream } from 'node:fs';
import { pipeline } from 'node:stream/promises';
import { HttpError, sendNoContent } from '../support/http.js';
import { mimeOf } from './file-types.js';

const prefix = '/storage';

/** The one range that a "Range" header asks for. Other forms of the header are ignored, as HTTP allows. */
function readRange(header, size) {
  const [, first, last] = /^bytes=(\d*)-(\d*)$/.exec(header ?? '') ?? [];
  if (!first && !last) return undefined;
  if (!first) return { start: Math.max(0, size - Number(last)), end: size - 1 };
  return { start: Number(first), end: last ? Math.min(Number(last), size - 1) : size - 1 };
}

async function download(storage, call, response) {
  const key = call.path.slice(prefix.length + 1);
  const size = storage.size(key);
  if (size === undefined) throw new HttpError(404, 'There is no such file.');

  const range = readRange(call.headers.range, size);
  if (range && range.start > range.end) {
    response.setHeader('Content-Range', `bytes */${size}`);
    throw new HttpError(416, 'The range is outside the file.');
  }
  response.writeHead(range ? 206 : 200, {
    'Accept-Ranges': 'bytes',
    'Content-Type': mimeOf(key),
    'Content-Length': range ? range.end - range.start + 1 : size,
    ...(range && { 'Content-Range': `bytes ${range.start}-${range.end}/${size}` }),
  });
  if (call.method === 'HEAD') response.end();
  else await pipeline(createReadStream(storage.path(key), range), response);
}

function upload(storage, receive, { form = [] }, response) {
  const fileIndex = form.findIndex((part) => part.name === 'file' && part.bytes);
  if (fileIndex < 0) throw new HttpError(400, 'The form has no part "file".');

  // As at any object storage, fields that follow the file do not count.
  const fields = Object.fromEntries(form.slice(0, fileIndex).map(({ name, value }) => [name, value]));
  storage.checkPolicy(fields);
  if (!receive(fields.key)) throw new HttpError(404, 'Nothing awaits this file any more.');
  storage.write(fields.key, form[fileIndex].bytes);
  sendNoContent(response);
}

/** `receive(key)` tells the backend of an upload, and says whether the file is still wanted. */
export function storageRoute(storage, receive) {
  return {
    prefix,
    describe: ({ method }) => ({ operation: method === 'POST' ? 'upload' : 'download' }),
    handle(call, response) {
      if (call.method === 'POST') return upload(storage, receive, call, response);
      if (call.method === 'GET' || call.method === 'HEAD') return download(storage, call, response);
      throw new HttpError(405, 'The storage takes GET, HEAD and POST.');
    },
  };
}
