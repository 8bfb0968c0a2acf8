import Busboy from '@fastify/busboy';
import { parse, stringify } from './exact-json.js';

const maxBodyBytes = 256 * 1024 * 1024;

/** Thrown by a route to answer with this status. */
export class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

export function send(response, status, contentType, body, headers = {}) {
  response.writeHead(status, { 'Content-Type': contentType, 'Content-Length': Buffer.byteLength(body), ...headers });
  response.end(body);
}

export const sendJson = (response, status, value) => send(response, status, 'application/json', stringify(value));
export const sendNoContent = (response) => response.writeHead(204).end();

export const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

export function readJsonObject(text, what) {
  let value;
  try {
    value = parse(String(text));
  } catch {
    throw new HttpError(400, `${what} is not valid JSON.`);
  }
  if (!isObject(value)) throw new HttpError(400, `${what} must be a JSON object.`);
  return value;
}

export async function readBody(request) {
  const chunks = [];
  let size = 0;
  for await (const chunk of request) {
    size += chunk.length;
    if (size <= maxBodyBytes) chunks.push(chunk);
  }
  if (size > maxBodyBytes) throw new HttpError(413, 'The request is too large.');
  return Buffer.concat(chunks);
}

function readMultipart(headers, body) {
  return new Promise((resolve, reject) => {
    const parts = [];
    new Busboy({ headers })
      .on('field', (name, value) => parts.push({ name, value }))
      .on('file', (name, stream, filename, encoding, contentType) => {
        const part = { name, filename, contentType };
        const chunks = [];
        parts.push(part);
        stream.on('error', reject).on('data', (chunk) => chunks.push(chunk));
        stream.on('end', () => (part.bytes = Buffer.concat(chunks)));
      })
      .on('error', reject)
      .on('finish', () => resolve(parts))
      .end(body);
  });
}

/** A form's parts in their order: `{name, value}`, or `{name, filename, contentType, bytes}`. Undefined for no form. */
export async function readForm(headers, body) {
  const type = headers['content-type'] ?? '';
  if (/^application\/x-www-form-urlencoded/i.test(type))
    return [...new URLSearchParams(body.toString())].map(([name, value]) => ({ name, value }));
  if (!/^multipart\/form-data/i.test(type)) return undefined;
  return readMultipart(headers, body).catch((error) => {
    throw new HttpError(400, `The form is malformed: ${error.message}`);
  });
}

export const formPart = (form, name) => form?.find((part) => part.name === name);
export const formValue = (form, name) => formPart(form, name)?.value;
