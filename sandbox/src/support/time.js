export const hour = 3600;
export const day = 24 * hour;

/** Unix seconds. */
export const now = () => Math.floor(Date.now() / 1000);
export const startOfToday = () => now() - (now() % day);
const twoDigits = (value) => String(value).padStart(2, '0');
/** ISO 8601 as written in a zone `offset` seconds east of UTC: 2026-12-17T00:00:00+01:00. */
export const isoTimeAt = (seconds, offset) => {
  const zone = `${offset < 0 ? '-' : '+'}${twoDigits(Math.floor(Math.abs(offset) / hour))}:${twoDigits((Math.abs(offset) % hour) / 60)}`;
  return new Date((seconds + offset) * 1000).toISOString().replace('.000Z', zone);
};
export const isoTime = (seconds) => isoTimeAt(seconds, 0);
