import { plainObject } from '../backend/positions.js';
import { day, now } from '../support/time.js';
import { greenValley, mainHall, owner, tomatoGreenhouse } from './ids.js';

/** A row made so many days ago, in Green Valley Farm unless it names another organization. */
export function row(ageInDays, members) {
  const createdAt = now() - Math.round(ageInDays * day);
  return { organizationId: greenValley, createdAt, updatedAt: createdAt, ...members };
}

/** A turn about Y, then a move. */
export function pose([x, y, z], yawDegrees = 0, orientation = 'row_first') {
  const [sin, cos] = [Math.sin, Math.cos].map((of) => Number(of((yawDegrees * Math.PI) / 180).toFixed(9)));
  const rows = [
    [cos, 0, sin, x],
    [0, 1, 0, y],
    [-sin, 0, cos, z],
    [0, 0, 0, 1],
  ];
  const data =
    orientation === 'row_first' ? rows.flat() : rows.flatMap((_, column) => rows.map((line) => line[column]));
  return { data, orientation };
}

/** A scene object in the greenhouse's main hall. */
export const objectInHall = (id, position, members) =>
  row(20, {
    ...plainObject,
    id,
    sceneID: tomatoGreenhouse,
    localizationProviderID: mainHall,
    creatorId: owner,
    transform: pose(position),
    ...members,
  });
