import { group, part } from './elements.js';
import { pump, pumpPosition } from './pump.js';
import { seededRandom } from './random.js';
import { ball, bar, box, cylinder, lathe, moved } from './shapes.js';

export const benchHeight = 0.8;
const benchWidth = 1.4;

export const benches = [
  { x: -1.8, z: -6, length: 4, variety: 'Cherry' },
  { x: -1.8, z: -1, length: 4, variety: 'Cherry' },
  { x: 1.8, z: -6, length: 4, variety: 'Beef' },
  { x: 1.8, z: -1, length: 4, variety: 'Beef' },
  { x: -1.8, z: 3, length: 2, variety: 'Plum' },
];

function table([x, z], width, length, height) {
  const [dx, dz] = [width / 2, length / 2];
  const leg = (u, v) => bar('Steel', [u, 0, v], [u, height - 0.06, v], 0.05);
  return [
    box('Timber', [x - dx, height - 0.06, z - dz], [x + dx, height, z + dz]),
    ...[-1, 1].flatMap((across) => [-1, 1].map((along) => leg(x + across * (dx - 0.1), z + along * (dz - 0.1)))),
  ];
}

function plant(random, x, z) {
  const top = benchHeight + random(0.5, 0.7);
  const fruit = (turn) =>
    ball('Fruit', [x + 0.17 * Math.cos(turn), benchHeight + random(0.18, 0.32), z + 0.17 * Math.sin(turn)], 0.04);
  return [
    lathe('Foliage', [x, benchHeight, z], [x, top, z], [0.04, 0.19, 0.15, 0.03], 7),
    fruit(random(0, 3)),
    fruit(random(3, 6)),
  ];
}

function bench({ x, z, length, variety }, index) {
  const random = seededRandom(index + 1);
  const cropRow = (side, offset) => {
    const places = Array.from({ length: length * 2 }, (_, place) => z - length / 2 + 0.25 + place / 2);
    const crop = {
      Variety: `${variety} tomato`,
      Plants: places.length,
      Temperature: { lower: 16, upper: 28, set: 22 },
    };
    const plants = places.flatMap((at) => plant(random, x + offset, at));
    return part('IfcBuildingElementProxy', `Bench ${index + 1} ${side} row`, plants, { Farm_CropData: crop });
  };
  return group('IfcElementAssembly', `Bench ${index + 1}`, [
    part('IfcFurniture', `Bench ${index + 1} table`, table([x, z], benchWidth, length, benchHeight)),
    cropRow('west', -0.35),
    cropRow('east', 0.35),
  ]);
}

export const hallContents = () => [
  ...benches.map(bench),
  part('IfcTank', 'Water tank', [cylinder('Polyethylene', [3.2, 0, -9.2], [3.2, 1.6, -9.2], 0.55, 20)], {
    Pset_TankTypeCommon: { StorageType: 'Water', NominalCapacity: 1500 },
  }),
  part(
    'IfcPump',
    'Irrigation pump',
    pump.children.flatMap(({ shapes }) => shapes.map((shape) => moved(shape, pumpPosition))),
    {
      Pset_PumpTypeCommon: { FlowRateRange: { lower: 0.2, upper: 1.4 }, NominalRotationSpeed: 2850 },
      Service_Schedule: { IntervalInDays: 90, SpareParts: ['Filter cartridge', 'Cap seal'] },
    },
  ),
  part('IfcFan', 'Extractor fan', [cylinder('Steel', [1, 3.7, -9.95], [1, 3.7, -9.7], 0.4, 16)], {
    Pset_FanTypeCommon: { MotorDriveType: 'Direct', NominalAirFlowRate: 2.75 },
  }),
];

export const annexContents = () => [part('IfcFurniture', 'Packing table', table([6.4, 5.3], 2, 0.8, 0.9))];
