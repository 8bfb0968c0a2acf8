// Checks of what a mutation is given. Each returns the value to store, or throws.
import { badRequest, conflict } from '../graphql/errors.js';

export function nonBlank(text, what) {
  if (!text?.trim()) throw badRequest(`The ${what} must not be empty.`);
  return text;
}

export const sameName = (a, b) => a.trim().toLowerCase() === b.trim().toLowerCase();

export function unusedName(name, rows, what) {
  nonBlank(name, 'name');
  if (rows.some((row) => sameName(row.name, name))) throw conflict(`The ${what} "${name}" already exists.`);
  return name;
}

export function hexColor(text) {
  if (!text) return '#8A9A90';
  if (!/^#?([0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$/i.test(text)) throw badRequest(`"${text}" is not a colour.`);
  return text;
}

export function matrix({ data, orientation }) {
  if (data.length !== 16) throw badRequest('A transform has 16 numbers.');
  return { data, orientation };
}

/** The members that are not null, for updates in which null keeps the stored value. */
export const givenMembers = (input) => Object.fromEntries(Object.entries(input).filter(([, value]) => value != null));
