// A glass hall whose ridge is off centre, with an annex at one corner: a mirrored or turned model shows at once.
import { group, identified, part } from './elements.js';
import { annexContents, hallContents } from './greenhouse-interior.js';
import { bar, box, prism } from './shapes.js';

const [west, east, north, south] = [-4, 4, -10, 6];
const [eaves, ridge, ridgeX] = [3, 4.8, 1];
const [bay, plinthHeight, doorHeight, glass] = [2, 0.5, 2.2, 0.02];
const annex = { east: 8, north: 2, height: 2.6 };

const baysBetween = (from, to) => Array.from({ length: (to - from) / bay }, (_, index) => from + index * bay);

const wallProperties = { Pset_WallCommon: { IsExternal: true, LoadBearing: true, FireRating: 'F30' } };
const memberProperties = { Pset_MemberCommon: { LoadBearing: true, Finish: 'Anodised' } };
const paneProperties = {
  Pset_PlateCommon: { IsExternal: true, Thermal: { U: 5.7, G: 0.85 }, LightTransmission: 0.89 },
};

const pane = (name, shape) => part('IfcPlate', name, [shape], paneProperties);

/** Functions that make a stretch of wall, given along the wall and in height. */
const wallAlongZ = (x) => (material, from, to, bottom, top, thickness) =>
  box(material, [x - thickness / 2, bottom, from], [x + thickness / 2, top, to]);
const wallAlongX = (z) => (material, from, to, bottom, top, thickness) =>
  box(material, [from, bottom, z - thickness / 2], [to, top, z + thickness / 2]);

/** A plinth and a pane for each bay; the bay that starts at `doorway` only has glass overhead. */
function glassWall(name, stretch, starts, { doorway, extras = [] } = {}) {
  const parts = starts.flatMap((from, index) => {
    const glazing = (bottom) =>
      pane(`${name} pane ${index + 1}`, stretch('Glass', from, from + bay, bottom, eaves, glass));
    if (from === doorway) return [glazing(doorHeight)];
    const plinth = stretch('Concrete', from, from + bay, 0, plinthHeight, 0.16);
    return [part('IfcWall', `${name} plinth ${index + 1}`, [plinth], wallProperties), glazing(plinthHeight)];
  });
  return group('IfcCurtainWall', name, [...parts, ...extras], { Pset_CurtainWallCommon: { IsExternal: true } });
}

const gable = (name, z) =>
  pane(
    name,
    prism(
      'Glass',
      [
        [west, eaves, z],
        [east, eaves, z],
        [ridgeX, ridge, z],
      ],
      [0, 0, glass],
    ),
  );

function walls() {
  const [lengthwise, across] = [baysBetween(north, south), baysBetween(west, east)];
  const door = part(
    'IfcDoor',
    'Sliding door',
    [box('Aluminium', [-3.9, 0, south + 0.1], [-2, doorHeight, south + 0.15])],
    {
      Pset_DoorCommon: { IsExternal: true, SelfClosing: false },
    },
  );
  return [
    glassWall('North wall', wallAlongX(north), across, { extras: [gable('North gable', north)] }),
    glassWall('South wall', wallAlongX(south), across, { doorway: -2, extras: [gable('South gable', south), door] }),
    glassWall('West wall', wallAlongZ(west), lengthwise),
    glassWall('East wall', wallAlongZ(east), lengthwise, { doorway: 4 }),
  ];
}

const beam = (name, from, to) => part('IfcBeam', name, [bar('Aluminium', from, to, 0.08)], memberProperties);

function frame() {
  const portal = (z, index) => {
    const posts = z === north || z === south ? [...baysBetween(west, east), east] : [west, east];
    const post = (x, number) =>
      part(
        'IfcColumn',
        `Post ${index + 1}.${number + 1}`,
        [bar('Aluminium', [x, 0, z], [x, eaves, z], 0.1)],
        memberProperties,
      );
    return group('IfcElementAssembly', `Portal ${index + 1}`, [
      ...posts.map(post),
      beam(`West rafter ${index + 1}`, [west, eaves, z], [ridgeX, ridge, z]),
      beam(`East rafter ${index + 1}`, [east, eaves, z], [ridgeX, ridge, z]),
    ]);
  };
  const purlin = (name, x, y) => beam(name, [x, y, north], [x, y, south]);
  return group('IfcElementAssembly', 'Frame', [
    ...[...baysBetween(north, south), south].map(portal),
    purlin('West gutter', west, eaves),
    purlin('East gutter', east, eaves),
    purlin('Ridge', ridgeX, ridge),
  ]);
}

function roof() {
  const slope = (side, x) =>
    baysBetween(north, south).map((z, index) => {
      const corners = [
        [x, eaves, z],
        [ridgeX, ridge, z],
        [ridgeX, ridge, z + bay],
        [x, eaves, z + bay],
      ];
      return pane(`${side} roof pane ${index + 1}`, prism('Glass', corners, [0, glass, 0]));
    });
  return group('IfcRoof', 'Roof', [...slope('West', west), ...slope('East', east)]);
}

const slab = (name, material, from, to) =>
  part('IfcSlab', name, [box(material, from, to)], { Pset_SlabCommon: { LoadBearing: true } });

function annexShell() {
  const wall = (name, stretch, from, to) =>
    part('IfcWall', name, [stretch('Cladding', from, to, 0, annex.height, 0.16)], wallProperties);
  return [
    slab('Annex floor', 'Concrete', [east, -0.15, annex.north], [annex.east, 0, south]),
    wall('Annex north wall', wallAlongX(annex.north), east, annex.east),
    wall('Annex east wall', wallAlongZ(annex.east), annex.north, south),
    wall('Annex south wall', wallAlongX(south), east, annex.east),
    slab(
      'Annex roof',
      'Steel',
      [east, annex.height, annex.north - 0.2],
      [annex.east + 0.2, annex.height + 0.1, south + 0.2],
    ),
  ];
}

const floor = slab('Hall floor', 'Concrete', [west, -0.15, north], [east, 0, south]);
const space = (name, area, children) =>
  group('IfcSpace', name, children, { Qto_SpaceBaseQuantities: { NetFloorArea: area } });

const storey = group('IfcBuildingStorey', 'Ground floor', [
  frame(),
  ...walls(),
  roof(),
  space('Main Hall', 128, [floor, ...hallContents()]),
  space('Packing Room', 16, [...annexShell(), ...annexContents()]),
]);

export const greenhouse = identified(
  group('IfcProject', 'Greenhouse project', [
    group('IfcSite', 'Green Valley', [group('IfcBuilding', 'Greenhouse', [storey])]),
  ]),
);
