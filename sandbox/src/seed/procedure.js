// A procedure is a tree of scene objects: the machine, the plan, the plan's items, and their media.
import { pumpPosition } from '../assets/pump.js';
import { describeFile } from '../backend/attachments.js';
import { mimeOf } from '../storage/file-types.js';
import { assetId, owner, sceneObjectId, tomatoGreenhouse } from './ids.js';
import { objectInHall, row } from './rows.js';

const plan = {
  title: 'Replace the pump filter',
  planType: 'maintenance',
  description: 'Change the cartridge every three months, or when the pressure drops below 2 bar.',
  estimatedTime: { value: '20', unit: 'minutes' },
  difficulty: 'medium',
  status: 'completed',
  ppe: [
    { label: 'Gloves', value: 'gloves', description: 'The water carries fertiliser.', required: true },
    { label: 'Goggles', value: 'goggles', description: 'The housing may spray when opened.', required: false },
  ],
};

const item = (role, title, description, nodeID, config, area) => ({
  role,
  title,
  description,
  nodeID,
  ...(config && { animation: { config: { duration: 1.5, loop: 'loop', ...config } } }),
  ...(area && { area }),
});

const items = () => [
  item('step', 'Switch off the motor', 'Wait until it has stopped turning.', 'Motor', {
    type: 'shake',
    axis: 'x',
    intensity: 1,
  }),
  item('step', 'Close the valve', 'Turn the wheel clockwise as far as it goes.', 'Valve', {
    type: 'rotate',
    axis: 'y',
    angle: 360,
  }),
  item('step', 'Lift off the cap', 'Keep its seal clean.', 'FilterCap', { type: 'bounce', height: 0.15 }),
  item('step', 'Swap the cartridge', 'Pull the old one straight up, and push the new one home.', 'Filter', {
    type: 'translate',
    axis: 'y',
    distance: 0.3,
    easing: 'power2.out',
    loop: 'yoyo',
  }),
  item('step', 'Restart and check the gauge', 'It should settle between 2.5 and 3 bar.', 'Gauge', {
    type: 'scale',
    scaleFactor: 1.5,
    loop: 'none',
  }),
  item('info', 'Spare cartridges', 'They are on the table in the packing room.', 'Housing', {
    type: 'pulse',
    intensity: 0.5,
    repeatCount: 3,
  }),
  item(
    'warning',
    'Live motor',
    'Keep clear until the motor is isolated.',
    'Motor',
    { type: 'highlight', color: '#FF5630', loop: 'yoyo' },
    { shape: 'circle', radius: 100 },
  ),
  item('warning', 'Wet floor', 'The housing drains onto the floor.', 'Base', null, {
    shape: 'rectangle',
    width: 200,
    height: 120,
  }),
];

const modelAsset = assetId(1);
const stepMedia = [
  { parentID: sceneObjectId(11), file: 'pump-noise.mp3' },
  { parentID: sceneObjectId(11), file: 'walkthrough.mp4' },
  { parentID: sceneObjectId(12), file: 'tomato-rows.jpg' },
].map((media, index) => ({ ...media, assetID: assetId(index + 2) }));

export function assets() {
  const asset = (id, assetType, __typename, file) => {
    const content = { __typename, ...describeFile(file, mimeOf(file), `seed/${file}`), status: 'ready' };
    return row(20, { id, assetType, content, sceneID: tomatoGreenhouse, creatorId: owner });
  };
  return [
    asset(modelAsset, 'model', 'AssetModel', 'pump.glb'),
    ...stepMedia.map(({ assetID, file }) => asset(assetID, 'media', 'AssetMedia', file)),
  ];
}

export function procedureObjects() {
  const below = (parentID, depthLevel, number, members) =>
    objectInHall(sceneObjectId(number), [0, 0, 0], { parentID, depthLevel, locked: true, ...members });
  return [
    objectInHall(sceneObjectId(1), pumpPosition, { assetID: modelAsset, locked: true }),
    below(sceneObjectId(1), 1, 2, { metadataSchemaDefinitionName: 'Procedure Plan', metadata: plan }),
    ...items().map((metadata, depthLevelOrder) =>
      below(sceneObjectId(2), 2, 11 + depthLevelOrder, {
        metadataSchemaDefinitionName: 'Procedure Plan Item',
        metadata,
        depthLevelOrder,
      }),
    ),
    ...stepMedia.map(({ parentID, assetID }, depthLevelOrder) =>
      below(parentID, 3, 21 + depthLevelOrder, { assetID, depthLevelOrder }),
    ),
  ];
}
