import { Kind } from 'graphql';

/** A safe integer is always a number and a larger one always a BigInt, so that `===` compares identifiers. */
function integerScalar(name, min, max) {
  function coerce(value) {
    const isInteger = typeof value === 'bigint' || Number.isSafeInteger(value);
    if (!isInteger || value < min || value > max) throw new TypeError(`${name} takes a whole number in its range.`);
    return Number.isSafeInteger(Number(value)) ? Number(value) : value;
  }
  return {
    serialize: coerce,
    parseValue: coerce,
    parseLiteral: (node) => coerce(node.kind === Kind.INT ? BigInt(node.value) : undefined),
  };
}

function parseUuid(value) {
  if (typeof value === 'string' && /^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$/i.test(value))
    return value.toLowerCase();
  throw new TypeError('UUID takes a text of 32 hexadecimal digits in five groups.');
}

function parseUpload(value) {
  if (Buffer.isBuffer(value?.bytes)) return value;
  throw new TypeError('Upload takes a file of a multipart request.');
}

export const scalars = {
  Uint64: integerScalar('Uint64', 0n, 2n ** 64n - 1n),
  Int64: integerScalar('Int64', -(2n ** 63n), 2n ** 63n - 1n),
  UUID: { parseValue: parseUuid, parseLiteral: (node) => parseUuid(node.value) },
  Upload: { parseValue: parseUpload, parseLiteral: () => parseUpload() },
};
