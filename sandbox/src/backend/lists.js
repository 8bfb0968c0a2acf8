// Filtering, ordering and paging. A filter member that is null, or an empty list, restricts nothing.
import { badRequest } from '../graphql/errors.js';

export const is = (wanted, value) => wanted == null || wanted === value;
export const isAmong = (wanted, value) => !wanted?.length || wanted.includes(value);
export const mentions = (query, ...texts) =>
  !query || texts.some((text) => text?.toLowerCase().includes(query.toLowerCase()));

const commonSortKeys = {
  name: (row) => row.name.toLowerCase(),
  created_at: (row) => row.createdAt,
  updated_at: (row) => row.updatedAt,
};

/** Oldest first unless the filter says otherwise. Ties go by insertion; rows without the key come last. */
export function ordered(rows, { order, orderby }, sortKeys = {}) {
  const keyOf = { ...commonSortKeys, ...sortKeys }[orderby ?? 'created_at'];
  const direction = order === 'desc' ? -1 : 1;
  const compare = (a, b) => (a == null || b == null ? (a == null) - (b == null) : direction * ((a > b) - (a < b)));
  return (direction < 0 ? [...rows].reverse() : [...rows]).sort((a, b) => compare(keyOf(a), keyOf(b)));
}

/** The page that the filter asks for, in its order; everything when it asks for none. */
export function page(rows, filter = {}, sortKeys = {}) {
  const { page: currentPage, size: pageSize } = filter.pagination ?? { page: 1, size: Math.max(rows.length, 1) };
  if (currentPage < 1 || pageSize < 1) throw badRequest('The page and its size must be at least 1.');
  return {
    items: ordered(rows, filter, sortKeys).slice((currentPage - 1) * pageSize, currentPage * pageSize),
    pageInfo: { currentPage, pageSize, totalPages: Math.ceil(rows.length / pageSize), totalItems: rows.length },
  };
}
