// JSON in which integers beyond 2^53 survive, as BigInts. JSON.parse and JSON.stringify never see them as numbers:
// they pass through as strings with a mark that no outside text can know.
import { randomUUID } from 'node:crypto';

const mark = `${randomUUID()}:`;
const stringOrNumber = /"[^"\\]*(?:\\.[^"\\]*)*"?|-?\d[\d.eE+-]*/gs;
const markedInteger = new RegExp(`"${mark}(-?\\d+)"`, 'g');
const isBigInteger = (token) => /^-?[1-9]\d+$/.test(token) && !Number.isSafeInteger(Number(token));

export const markIntegers = (text) =>
  text.replace(stringOrNumber, (token) => (isBigInteger(token) ? `"${mark}${token}"` : token));
export const unmarkIntegers = (text) => text.replace(markedInteger, '$1');

export const reviver = (key, value) =>
  typeof value === 'string' && value.startsWith(mark) ? BigInt(value.slice(mark.length)) : value;
export const replacer = (key, value) => (typeof value === 'bigint' ? mark + value : value);

export const parse = (text) => JSON.parse(markIntegers(text), reviver);
export const stringify = (value) => unmarkIntegers(JSON.stringify(value, replacer));
