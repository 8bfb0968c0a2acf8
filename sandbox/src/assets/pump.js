import { box, cylinder } from './shapes.js';

/** Where the pump stands in the greenhouse. */
export const pumpPosition = [1.8, 0, -9.2];

/** The irrigation pump, with a node for each part that its procedure animates. */
export const pump = {
  name: 'Pump',
  children: Object.entries({
    Base: [box('Steel', [-0.45, 0, -0.22], [0.45, 0.08, 0.22])],
    Motor: [cylinder('Polyethylene', [-0.4, 0.23, 0], [0, 0.23, 0], 0.15)],
    Housing: [
      cylinder('Aluminium', [0.2, 0.08, 0], [0.2, 0.62, 0], 0.12),
      cylinder('Aluminium', [0, 0.23, 0], [0.6, 0.23, 0], 0.045),
    ],
    Valve: [
      cylinder('Fruit', [0.45, 0.26, 0], [0.45, 0.38, 0], 0.012),
      box('Fruit', [0.37, 0.38, -0.015], [0.53, 0.4, 0.015]),
      box('Fruit', [0.435, 0.38, -0.08], [0.465, 0.4, 0.08]),
    ],
    FilterCap: [cylinder('Steel', [0.2, 0.64, 0], [0.2, 0.7, 0], 0.27 / 2)],
    Filter: [cylinder('Cladding', [0.2, 0.3, 0], [0.2, 0.64, 0], 0.09)],
    Gauge: [cylinder('Cladding', [0.2, 0.48, 0.11], [0.2, 0.48, 0.16], 0.05)],
  }).map(([name, shapes]) => ({ name, shapes })),
};
