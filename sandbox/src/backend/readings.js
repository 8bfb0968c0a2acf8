// Sensor readings are a function of the device and the hour, so they are always up to date and need no storage.
import { badRequest, notFound } from '../graphql/errors.js';
import { day, hour, isoTimeAt, now } from '../support/time.js';

const year = 365 * day;
const celsius = { unitCode: 'CEL', unitName: 'degree Celsius' };
const percent = { unitCode: 'P1', unitName: 'percent', unitSymbol: '%' };

/** The mean of each quantity, and how far the season, the time of day and the weather move it. */
export const quantities = {
  air_temperature: { unit: celsius, mean: 22, season: 3, daily: 4, weather: 1.5 },
  relative_humidity: { unit: percent, mean: 70, season: -4, daily: -9, weather: 6 },
  carbon_dioxide: { unit: { unitCode: '59', unitSymbol: 'ppm' }, mean: 680, season: -60, daily: -130, weather: 50 },
  soil_moisture: { unit: percent, mean: 38, season: -4, daily: -2, weather: 6 },
  soil_temperature: { unit: celsius, mean: 19, season: 2.5, daily: 1, weather: 0.8 },
  outdoor_temperature: { unit: celsius, mean: 16, season: 7, daily: 4, weather: 3 },
  wind_speed: { unit: { unitCode: 'MTS' }, mean: 4.5, season: -0.8, daily: 1, weather: 2.5 },
  air_pressure: { unit: { unitCode: 'HN' }, mean: 1014, season: 2, daily: 0.5, weather: 11 },
};

const rounded = (value, digits) => Number(value.toFixed(digits));
const wave = (time, period, peak = 0) => Math.cos((2 * Math.PI * (time - peak)) / period);

export const latestReadingTime = () => now() - (now() % hour);

export function readingAt(device, name, time) {
  const { mean, season, daily, weather } = quantities[name];
  const shift = (parseInt(device.id.slice(-2), 16) * 1.3 + name.length) * day;
  const spell =
    0.5 * wave(time, 5.3 * day, shift) + 0.3 * wave(time, 13.7 * day, shift) + 0.2 * wave(time, 97 * day, 9 * shift);
  return rounded(
    mean + season * wave(time, 365.25 * day, 200 * day) + daily * wave(time, day, 14 * hour) + weather * spell,
    1,
  );
}

const sum = (values) => values.reduce((total, value) => total + value, 0);
const aggregates = {
  Average: (values) => sum(values) / values.length,
  Sum: sum,
  Min: (values) => Math.min(...values),
  Max: (values) => Math.max(...values),
  Count: (values) => values.length,
};

/** The start of the period that holds `time`, in a zone `offset` seconds east of UTC. */
function periodStart(time, period, offset) {
  const local = new Date((time + offset) * 1000);
  if (period === 'Year') return Date.UTC(local.getUTCFullYear(), 0) / 1000 - offset;
  if (period === 'Month') return Date.UTC(local.getUTCFullYear(), local.getUTCMonth()) / 1000 - offset;
  return period === 'Day' ? time - ((((time + offset) % day) + day) % day) : time;
}

function readDate(text, fallback) {
  if (!text) return fallback;
  if (!/^\d{4}-\d\d-\d\d/.test(text) || Number.isNaN(Date.parse(text)))
    throw badRequest(`"${text}" is not an ISO 8601 date.`);
  return Date.parse(text) / 1000;
}

function dataPoints(device, name, { fromDate, toDate, lastN, aggregationMethod, aggregationPeriod }) {
  if (lastN && !/^[1-9]\d*$/.test(lastN)) throw badRequest(`"${lastN}" is not a count.`);
  const from = Math.max(readDate(fromDate, -Infinity), now() - year);
  const to = Math.min(readDate(toDate, Infinity), now());

  // A device stamps its periods in its farm's zone, where it has one, and otherwise in UTC.
  const offset = (device.utcOffset ?? 0) * 60;
  const periods = new Map();
  for (let time = Math.ceil(from / hour) * hour; time <= to; time += hour) {
    const start = periodStart(time, aggregationPeriod, offset);
    if (!periods.has(start)) periods.set(start, []);
    periods.get(start).push(readingAt(device, name, time));
  }
  const aggregate = aggregates[aggregationMethod ?? 'Average'];
  return [...periods]
    .slice(lastN ? -Number(lastN) : 0)
    .map(([start, values]) => ({ timestamp: isoTimeAt(start, offset), value: rounded(aggregate(values), 2) }));
}

export default {
  Query: {
    timeSeries({ deviceId, attributeName, filter }, context) {
      const device = context.get('devices', deviceId);
      if (!device.quantities.includes(attributeName))
        throw notFound(`The device has no readings of "${attributeName}".`);
      return {
        attributeName,
        deviceId,
        deviceType: device.type,
        dataPoints: dataPoints(device, attributeName, filter ?? {}),
      };
    },
  },
};
