import { group, identified, part } from './elements.js';
import { benches, benchHeight } from './greenhouse-interior.js';
import { pumpPosition } from './pump.js';
import { cylinder } from './shapes.js';

const mainHeight = 2.5;

const pipe = (name, radius, ...points) =>
  part(
    'IfcPipeSegment',
    name,
    points.slice(1).map((to, index) => cylinder('Polyethylene', points[index], to, radius, 8)),
  );

const [pumpX, , pumpZ] = pumpPosition;
const riserX = pumpX + 0.6;

function dripLine({ x, z, length }, index) {
  const [start, level] = [z - length / 2, benchHeight + 0.04];
  return pipe(
    `Drip line ${index + 1}`,
    0.025,
    [0, mainHeight, start],
    [x, mainHeight, start],
    [x, level, start],
    [x, level, start + length],
  );
}

/** A layer over the greenhouse, in its frame: an overhead main from the pump, and a line down to every bench. */
export const irrigation = identified(
  group('IfcSystem', 'Irrigation', [
    pipe('Main', 0.05, [riserX, 0.23, pumpZ], [riserX, mainHeight, pumpZ], [0, mainHeight, pumpZ], [0, mainHeight, 2]),
    ...benches.map(dripLine),
  ]),
);
