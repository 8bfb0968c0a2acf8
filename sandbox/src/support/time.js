export const hour = 3600;
export const day = 24 * hour;

/** Unix seconds. */
export const now = () => Math.floor(Date.now() / 1000);
export const startOfToday = () => now() - (now() % day);
export const isoTime = (seconds) => new Date(seconds * 1000).toISOString().replace('.000Z', '+00:00');
