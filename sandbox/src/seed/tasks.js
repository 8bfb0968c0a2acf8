import { describeFile } from '../backend/attachments.js';
import { ofTask } from '../backend/positions.js';
import { mimeOf } from '../storage/file-types.js';
import { day, hour, startOfToday } from '../support/time.js';
import * as ids from './ids.js';
import { objectInHall, row } from './rows.js';

const { owner, worker, priya, jonas } = ids;
const [irrigation, pests, harvest, maintenance, safety, climate] = [1, 2, 3, 4, 5, 6];

export const labels = () =>
  [
    [irrigation, 'Irrigation', '#4C9AFF'],
    [pests, 'Pests', '#FF7452'],
    [harvest, 'Harvest', '#FFAB00'],
    [maintenance, 'Maintenance', '#998DD9'],
    [safety, 'Safety', '#FF5630'],
    [climate, 'Climate', '#00C7E6'],
  ].map(([id, name, hexColor]) => row(100 + id, { id, name, hexColor, authorId: owner }));

// `age` is in days; `days` are the start and the due day, counted from today; the first `done` steps are completed.
const descriptions = () => [
  {
    id: 101,
    title: 'Inspect the tomato rows',
    description: 'Walk every bench and record pests, disease and leaks as findings.',
    assigneeID: worker,
    statusName: 'In Progress',
    priority: 'high',
    age: 3,
    days: [0, 0],
    labelIds: [pests, irrigation],
    steps: ['Check the sticky traps', 'Walk benches 1 and 2', 'Walk benches 3 to 5', 'Photograph anything unusual'],
    done: 2,
  },
  {
    id: 102,
    title: 'Aphids on bench 2',
    description: 'Colonies under the young leaves of about six plants.',
    type: 'finding',
    parentID: 101,
    reporterID: worker,
    priority: 'high',
    age: 0.1,
    labelIds: [pests],
  },
  {
    id: 103,
    title: 'Dripper leaking at bench 3',
    description: 'The second dripper from the north end runs all the time.',
    type: 'finding',
    parentID: 101,
    reporterID: worker,
    age: 0.08,
    labelIds: [irrigation],
  },
  {
    id: 104,
    title: 'Service the irrigation pump',
    description: 'The pressure has dropped to 1.8 bar, and the pump is louder than usual.',
    assigneeID: worker,
    priority: 'critical',
    age: 4,
    days: [-1, 0],
    labelIds: [irrigation, maintenance],
    steps: ['Isolate the motor', 'Replace the filter cartridge', 'Check the pressure'],
  },
  {
    id: 105,
    title: 'Order a filter cartridge',
    parentID: 104,
    assigneeID: owner,
    statusName: 'Done',
    priority: 'low',
    age: 3.9,
    days: [-3, -1],
  },
  {
    id: 106,
    title: 'Flush the drip lines',
    parentID: 104,
    assigneeID: jonas,
    age: 3.8,
    days: [1, 2],
    labelIds: [irrigation],
  },
  {
    id: 107,
    title: 'Harvest the cherry tomatoes',
    description: 'Pick benches 1 and 2 each morning. The shop takes twelve crates this week.',
    assigneeID: worker,
    age: 2,
    days: [-1, 6],
    labelIds: [harvest],
  },
  {
    id: 108,
    title: 'Review the climate settings',
    description: 'The north end is humid at night. Compare the two climate sensors.',
    assigneeID: owner,
    statusName: 'In Progress',
    priority: 'high',
    age: 1.5,
    days: [0, 0],
    labelIds: [climate],
    steps: ["Compare last week's readings", 'Adjust the vent schedule'],
    done: 1,
  },
  {
    id: 109,
    title: 'Plan the spring sowing',
    description: 'Choose the varieties, and order seed and trays.',
    projectID: ids.seedlingHouse,
    assigneeID: owner,
    priority: 'low',
    age: 6,
    days: [1, 1],
  },
  {
    id: 110,
    title: 'Repair the field fence',
    description: 'Deer got in where the storm brought down three posts.',
    projectID: ids.northField,
    assigneeID: priya,
    statusName: 'In Review',
    age: 9,
    days: [-5, -2],
    labelIds: [maintenance],
  },
  {
    id: 111,
    title: 'Calibrate the soil probes',
    projectID: ids.northField,
    assigneeID: worker,
    statusName: 'Done',
    priority: 'low',
    age: 12,
    days: [-4, -3],
  },
  {
    id: 112,
    title: 'Trial the shade cloth',
    projectID: null,
    statusName: 'Cancelled',
    priority: 'lowest',
    age: 25,
    labelIds: [climate],
  },
  {
    id: 113,
    title: "Clear last season's vines",
    assigneeID: worker,
    statusName: 'Done',
    archived: true,
    age: 50,
    days: [-44, -40],
  },
  {
    id: 114,
    title: 'Weekly hygiene round',
    type: 'template',
    age: 70,
    steps: ['Refill the foot bath', 'Disinfect the knives'],
  },
  {
    id: 18446744073709551557n,
    title: 'Check the first-aid kits',
    assigneeID: priya,
    priority: 'low',
    age: 7,
    days: [4, 5],
    labelIds: [safety],
  },
  {
    id: 201,
    title: 'Prune the apple trees',
    organizationId: ids.hillside,
    projectID: null,
    reporterID: priya,
    assigneeID: owner,
    age: 5,
    days: [0, 9],
  },
  {
    id: 202,
    title: 'Defrost the cold store',
    organizationId: ids.hillside,
    projectID: ids.coldStore,
    reporterID: priya,
    assigneeID: priya,
    age: 2,
    days: [2, 3],
  },
  {
    id: 301,
    title: 'Pot up the basil',
    organizationId: ids.riverside,
    projectID: ids.herbTunnel,
    reporterID: jonas,
    age: 1,
    days: [0, 2],
  },
];

export const tasks = () =>
  descriptions().map(({ age, days, steps = [], done = 0, ...task }) =>
    row(age, {
      type: 'action',
      description: '',
      projectID: ids.tomatoGreenhouse,
      parentID: null,
      reporterID: owner,
      assigneeID: null,
      statusName: 'To Do',
      priority: 'medium',
      archived: false,
      labelIds: [],
      startTime: days ? startOfToday() + days[0] * day + 7 * hour : null,
      dueTime: days ? startOfToday() + days[1] * day + 17 * hour : null,
      steps: steps.map((content, index) => ({
        id: task.id * 10 + index + 1,
        authorId: owner,
        content,
        isCompleted: index < done,
      })),
      ...task,
    }),
  );

export const findingPositions = () => [
  objectInHall(ids.sceneObjectId(42), [-1.8, 1.2, -1.5], { ...ofTask({ id: 102 }), creatorId: worker }),
  objectInHall(ids.sceneObjectId(43), [1.8, 0.9, -7], { ...ofTask({ id: 103 }), creatorId: worker }),
];

export const comments = () =>
  [
    [2.5, 101, owner, 'Please look closely at bench 2: the traps there were full last week.'],
    [0.9, 101, priya, 'The ladybird larvae have arrived. They are in the packing room.'],
    [0.05, 101, worker, 'Aphids confirmed on bench 2. I have pinned the spot.'],
    [1, 104, jonas, 'The new cartridge came this morning.'],
  ].map(([age, parentID, authorId, content], index) => row(age, { id: 501 + index, parentID, authorId, content }));

export const attachments = () =>
  [
    [2.9, 101, owner, 'inspection-checklist.pdf'],
    [2, 101, owner, 'walkthrough.mp4'],
    [1, 101, worker, 'pump-noise.mp3'],
    [0.2, 101, worker, 'tomato-rows.jpg'],
    [0.1, 102, worker, 'aphids.jpg'],
  ].map(([age, parentID, ownerId, name], index) => {
    const attachment = row(age, { id: ids.attachmentId(index + 1), parentID, ownerId });
    return {
      ...attachment,
      ...describeFile(name, mimeOf(name), `seed/${name}`),
      uploadedAt: attachment.createdAt * 1000,
    };
  });
