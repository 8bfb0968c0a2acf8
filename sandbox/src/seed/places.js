import * as ids from './ids.js';
import { pose, row } from './rows.js';

const { mainHall, packingRoom, tomatoGreenhouse } = ids;

export const pictureWidthInCm = 40;

const picture = (number, members) => ({ id: ids.anchorId(number), key: `seed/picture-${number}.png`, ...members });

/** Where the pictures hang, in the frame of the greenhouse's model. */
export const greenhousePictures = [
  [mainHall, 'North wall', [0, 1.5, -9.9], 0, true],
  [mainHall, 'West wall, by bench 2', [-3.9, 1.5, -1], 90, true],
  [mainHall, 'East wall, by bench 3', [3.9, 1.5, -5], -90, true],
  [mainHall, 'South wall, by the door', [1, 1.5, 5.9], 180, false],
  [mainHall, 'West wall, by bench 5', [-3.9, 1.5, 3], 90, false],
  [packingRoom, 'East wall', [7.9, 1.5, 4], -90, false],
  [packingRoom, 'North wall', [6, 1.5, 2.1], 0, false],
].map(([space, note, position, yawDegrees, registered], index) =>
  picture(index + 1, { space, note, position, yawDegrees, registered }),
);

const orchardPicture = picture(8, { space: ids.loadingBay, note: 'By the ramp', registered: false });

export function projects() {
  const modelled = { glbStatus: 'completed', glbKey: 'seed/greenhouse.glb', thumbKey: 'seed/tomato-rows.jpg' };
  return [
    [
      400,
      tomatoGreenhouse,
      'Tomato Greenhouse',
      'Cherry and beef tomatoes on five benches, with a packing room.',
      modelled,
    ],
    [120, ids.seedlingHouse, 'Seedling House', 'Built to the same plans; its spaces are not set up yet.', modelled],
    [45, ids.northField, 'North Field', 'Three hectares of leeks and cabbages.'],
    [200, ids.coldStore, 'Cold Store', 'Holds the apples until spring.', { organizationId: ids.hillside }],
    [90, ids.herbTunnel, 'Herb Tunnel', 'Basil, mint and coriander.', { organizationId: ids.riverside }],
  ].map(([age, id, name, description, more]) =>
    row(age, { id, name, description, status: 'active', glbStatus: 'pending', ...more }),
  );
}

export const layers = () =>
  [
    { name: 'Irrigation', description: 'Mains and drip lines', glbStatus: 'completed', glbKey: 'seed/irrigation.glb' },
    { name: 'Heating', description: 'Planned pipe rails', glbStatus: 'processing' },
  ].map((layer, index) =>
    row(60 - index, {
      id: ids.layerId(index + 1),
      projectId: tomatoGreenhouse,
      type: 'mep',
      status: 'active',
      ...layer,
    }),
  );

export const typeGroups = () =>
  [
    ['Structure', 'What holds the building up', '#8FA3B0', ['IfcSlab', 'IfcWall', 'IfcColumn', 'IfcBeam']],
    ['Glazing', 'Glass walls, roof and door', '#79E2F2', ['IfcPlate', 'IfcDoor']],
    ['Growing', 'Benches and crops', '#36B37E', ['IfcFurniture', 'IfcBuildingElementProxy']],
    ['Equipment', 'Machines and furniture', '#FFAB00', ['IfcTank', 'IfcPump', 'IfcFan', 'IfcFurniture']],
  ].map(([name, description, color, ifcTypes], sortOrder) =>
    row(300, {
      id: ids.typeGroupId(sortOrder + 1),
      projectId: tomatoGreenhouse,
      name,
      description,
      color,
      ifcTypes,
      sortOrder,
    }),
  );

export function providers() {
  const space = (age, id, sceneID, name, more) =>
    row(age, {
      id,
      sceneID,
      providerType: 'anchors_group',
      metadata: {},
      metadataSchemaDefinitionName: 'Project Space',
      content: { __typename: 'AnchorsGroup', name, originTransform: pose([0, 0, 0], 0, 'column_first') },
      creatorId: ids.owner,
      ...more,
    });
  return [
    space(90, mainHall, tomatoGreenhouse, 'Main Hall'),
    space(12, packingRoom, tomatoGreenhouse, 'Packing Room', { metadataSchemaDefinitionName: 'Facility Space' }),
    space(30, ids.loadingBay, ids.coldStore, 'Loading Bay', { organizationId: ids.hillside }),
    space(10, ids.fieldGate, ids.northField, 'Field gate', {
      providerType: 'gps',
      metadataSchemaDefinitionName: 'default',
      content: { __typename: 'GPSLocation', location: { lat: 45, long: 11, alt: 38 } },
    }),
  ];
}

export function anchors() {
  const anchor = ({ id, key, space, note, position, yawDegrees, registered }) => {
    const transform = registered ? pose(position, yawDegrees, 'column_first') : null;
    const content = { __typename: 'ImageAnchor', sizeInCm: pictureWidthInCm, key, note, registered, transform };
    return row(10, { id, anchorType: 'image', anchorsGroupID: space, creatorId: ids.owner, content });
  };
  return [...greenhousePictures.map(anchor), { ...anchor(orchardPicture), organizationId: ids.hillside }];
}
