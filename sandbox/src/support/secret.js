import { createHash, timingSafeEqual } from 'node:crypto';

const digest = (text) => createHash('sha256').update(text).digest();

export const matchesSecret = (given, secret) =>
  typeof given === 'string' && timingSafeEqual(digest(given), digest(secret));
