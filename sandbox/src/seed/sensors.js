import { ofDevice } from '../backend/positions.js';
import { deviceId, northField, sceneObjectId, tomatoGreenhouse } from './ids.js';
import { objectInHall, row } from './rows.js';

const climate = {
  type: 'climate-sensor',
  measurement: 'indoor-climate',
  quantities: ['air_temperature', 'relative_humidity', 'carbon_dioxide'],
};
const soil = { type: 'soil-moisture_v2', measurement: 'soil', quantities: ['soil_moisture', 'soil_temperature'] };
const weather = {
  type: 'WeatherStation',
  measurement: 'weather',
  quantities: ['outdoor_temperature', 'wind_speed', 'air_pressure'],
};

export const devices = () =>
  [
    { ...climate, name: 'Climate North' },
    { ...climate, name: 'Climate South' },
    { ...soil, name: 'Bench 3 Soil Probe' },
    { ...soil, name: '' },
    { ...weather, name: 'Weather Mast', projects: [tomatoGreenhouse, northField], utcOffset: 60 },
    { type: 'data-logger', name: 'Spare Logger', quantities: [], projects: [] },
  ].map((device, index) =>
    row(380, {
      id: deviceId(index + 1),
      projects: [tomatoGreenhouse],
      location: { type: 'Point', latitude: 45.214, longitude: 11.087 },
      ...device,
    }),
  );

export const devicePositions = () => [
  objectInHall(sceneObjectId(31), [-1.8, 1.9, -6], ofDevice({ id: deviceId(1) }, tomatoGreenhouse)),
  objectInHall(sceneObjectId(33), [1.8, 1, -5], ofDevice({ id: deviceId(3) }, tomatoGreenhouse)),
];
