import { Canvas } from './canvas.js';
import { boundsOf, materials, normalOf } from './shapes.js';

const size = 192;
const [turn, tilt] = [-0.45, 0.4];

/** From the front, a little to the right and above; +Z is then towards the eye. */
function viewed([x, y, z]) {
  const depth = z * Math.cos(turn) - x * Math.sin(turn);
  return [
    x * Math.cos(turn) + z * Math.sin(turn),
    y * Math.cos(tilt) - depth * Math.sin(tilt),
    y * Math.sin(tilt) + depth * Math.cos(tilt),
  ];
}

const depthOf = ({ corners }) => corners.reduce((sum, [, , z]) => sum + z, 0) / corners.length;

/** A small picture of a prop, its faces painted from the back to the front. */
export function thumbnailOf(prop) {
  const faces = prop.children
    .flatMap(({ shapes }) => shapes)
    .flatMap(({ material, faces }) => faces.map((face) => ({ material, corners: face.map(viewed) })));
  const { min, max } = boundsOf(faces.flatMap(({ corners }) => corners));
  const scale = (0.8 * size) / Math.max(max[0] - min[0], max[1] - min[1]);
  const centred = (point, axis) => (point[axis] - (min[axis] + max[axis]) / 2) * scale;

  const canvas = new Canvas(size, size, [222, 230, 222]);
  for (const { material, corners } of faces.sort((a, b) => depthOf(a) - depthOf(b))) {
    const [, up, towards] = normalOf(corners);
    if (towards <= 0) continue;
    const light = 0.35 + 0.35 * Math.max(up, 0) + 0.45 * towards;
    canvas.polygon(
      corners.map((corner) => [size / 2 + centred(corner, 0), size / 2 - centred(corner, 1)]),
      materials[material].color.slice(0, 3).map((channel) => 255 * (channel * light) ** (1 / 2.2)),
    );
  }
  return canvas;
}
