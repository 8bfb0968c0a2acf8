import assistant from './assistant.js';
import attachments from './attachments.js';
import buildings from './buildings.js';
import comments from './comments.js';
import demo from './demo.js';
import devices from './devices.js';
import labels from './labels.js';
import organizations from './organizations.js';
import positions from './positions.js';
import projects from './projects.js';
import readings from './readings.js';
import sceneObjects from './scene-objects.js';
import spaces from './spaces.js';
import statuses from './statuses.js';
import steps from './steps.js';
import tasks from './tasks.js';

/**
 * Each module maps type names to resolvers: `(args, context)` for root fields, `(row, context)` for the others.
 * A mutation checks everything before it changes anything, as there is no rolling back.
 */
export const resolverModules = [
  assistant,
  attachments,
  buildings,
  comments,
  demo,
  devices,
  labels,
  organizations,
  positions,
  projects,
  readings,
  sceneObjects,
  spaces,
  statuses,
  steps,
  tasks,
];
