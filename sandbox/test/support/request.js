import { once } from 'node:events';
import http from 'node:http';
import https from 'node:https';
import { buffer } from 'node:stream/consumers';
import { parse } from '../../src/support/exact-json.js';

/** One HTTP exchange. Unlike `fetch` it can trust the sandbox's authority, and sends `path` just as it is given. */
export async function request(url, { body, headers, ...options } = {}) {
  // A Response encodes texts and both kinds of form, and knows their content types.
  const encoded = new Response(body);
  const { protocol, hostname, port, pathname, search } = new URL(url);
  const outgoing = (protocol === 'https:' ? https : http).request({
    hostname,
    port,
    path: pathname + search,
    method: body === undefined ? 'GET' : 'POST',
    headers: { ...Object.fromEntries(encoded.headers), ...headers },
    agent: false,
    ...options,
  });
  outgoing.end(Buffer.from(await encoded.arrayBuffer()));
  const [response] = await once(outgoing, 'response');
  const bytes = await buffer(response);
  return {
    status: response.statusCode,
    headers: response.headers,
    bytes,
    text: String(bytes),
    json: () => parse(String(bytes)),
  };
}

/** A multipart form of the fields, then one file. */
export function formWithFile(fields, partName, fileName, bytes) {
  const form = new FormData();
  for (const [name, value] of Object.entries(fields)) form.append(name, value);
  form.append(partName, new Blob([bytes]), fileName);
  return form;
}
