import { ball, box } from './shapes.js';

const slats = [0, 0.09, 0.18].flatMap((y) => [
  ...[-0.2, 0.18].map((z) => box('Cladding', [-0.3, y, z], [0.3, y + 0.07, z + 0.02])),
  ...[-0.3, 0.28].map((x) => box('Cladding', [x, y, -0.18], [x + 0.02, y + 0.07, 0.18])),
]);
const tomatoes = [-0.21, -0.07, 0.07, 0.21].flatMap((x) =>
  [-0.11, 0, 0.11].map((z) => ball('Fruit', [x, 0.25, z], 0.06)),
);

/** A harvest crate, to be placed in AR. */
export const crate = {
  name: 'Crate',
  children: [
    { name: 'Box', shapes: [box('Timber', [-0.28, 0, -0.18], [0.28, 0.2, 0.18]), ...slats] },
    { name: 'Tomatoes', shapes: tomatoes },
  ],
};
