// A shape is a material and a list of flat convex faces, each with its corners anticlockwise as seen from outside.

/** Colours are linear; an alpha below 1 makes a material transparent. */
export const materials = {
  Concrete: { color: [0.42, 0.41, 0.38, 1], roughness: 0.95 },
  Aluminium: { color: [0.75, 0.77, 0.8, 1], roughness: 0.45, metallic: 0.3 },
  Glass: { color: [0.55, 0.8, 0.88, 0.22], roughness: 0.1 },
  Cladding: { color: [0.72, 0.66, 0.52, 1], roughness: 0.8 },
  Timber: { color: [0.36, 0.2, 0.09, 1], roughness: 0.8 },
  Foliage: { color: [0.06, 0.3, 0.05, 1], roughness: 0.9 },
  Fruit: { color: [0.75, 0.04, 0.02, 1], roughness: 0.4 },
  Polyethylene: { color: [0.03, 0.2, 0.6, 1], roughness: 0.5 },
  Steel: { color: [0.09, 0.1, 0.11, 1], roughness: 0.5, metallic: 0.3 },
};

export const subtract = (a, b) => a.map((value, axis) => value - b[axis]);
const add = (a, b) => a.map((value, axis) => value + b[axis]);
const scaled = (a, factor) => a.map((value) => value * factor);
const cross = ([ax, ay, az], [bx, by, bz]) => [ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const unit = (a) => scaled(a, 1 / Math.hypot(...a));

export const normalOf = ([a, b, c]) => unit(cross(subtract(b, a), subtract(c, a)));

/** Joins rings of corners into a closed solid. Each ring runs anticlockwise as seen from the next. */
function loft(material, rings) {
  const sides = rings.slice(1).flatMap((upper, level) =>
    upper.map((corner, index) => {
      const [lower, next] = [rings[level], (index + 1) % upper.length];
      return [lower[index], lower[next], upper[next], corner];
    }),
  );
  return { material, faces: [[...rings[0]].reverse(), ...sides, rings.at(-1)] };
}

/** A convex polygon, swept along `offset`. */
export function prism(material, corners, offset) {
  const base = dot(normalOf(corners), offset) > 0 ? corners : [...corners].reverse();
  return loft(material, [base, base.map((corner) => add(corner, offset))]);
}

export const box = (material, [x1, y1, z1], [x2, y2, z2]) =>
  prism(
    material,
    [
      [x1, y1, z1],
      [x2, y1, z1],
      [x2, y1, z2],
      [x1, y1, z2],
    ],
    [0, y2 - y1, 0],
  );

/** A solid of revolution about the line between two points; `radii` are spread evenly along it. */
export function lathe(material, from, to, radii, sides = 12) {
  const span = subtract(to, from);
  const axis = unit(span);
  const u = unit(cross(axis, Math.abs(axis[1]) > 0.99 ? [1, 0, 0] : [0, 1, 0]));
  const v = cross(axis, u);
  const ring = (radius, level) =>
    Array.from({ length: sides }, (_, side) => {
      const turn = (2 * Math.PI * (side + 0.5)) / sides;
      const centre = add(from, scaled(span, level / (radii.length - 1)));
      return add(centre, add(scaled(u, radius * Math.cos(turn)), scaled(v, radius * Math.sin(turn))));
    });
  return loft(material, radii.map(ring));
}

export const cylinder = (material, from, to, radius, sides) => lathe(material, from, to, [radius, radius], sides);

/** A bar of square section. */
export const bar = (material, from, to, width) => cylinder(material, from, to, width / Math.SQRT2, 4);

export const ball = (material, [x, y, z], radius) =>
  lathe(
    material,
    [x, y - radius, z],
    [x, y + radius, z],
    [0.4, 0.95, 0.95, 0.4].map((part) => part * radius),
    6,
  );

export const moved = ({ material, faces }, offset) => ({
  material,
  faces: faces.map((face) => face.map((corner) => add(corner, offset))),
});

export function boundsOf(points) {
  const extreme = (pick) => [0, 1, 2].map((axis) => pick(...points.map((point) => point[axis])));
  return { min: extreme(Math.min), max: extreme(Math.max) };
}

export const cornersOf = (shapes) => shapes.flatMap(({ faces }) => faces.flat());
