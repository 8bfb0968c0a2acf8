import { defaultStatuses } from '../backend/statuses.js';
import { organizations, users } from './people.js';
import { anchors, layers, projects, providers, typeGroups } from './places.js';
import { assets, procedureObjects } from './procedure.js';
import { row } from './rows.js';
import { devicePositions, devices } from './sensors.js';
import { attachments, comments, findingPositions, labels, tasks } from './tasks.js';

const statusesOf = ({ id, ownerId }) =>
  defaultStatuses(ownerId).map((status) => row(400, { ...status, organizationId: id }));

/** The backend's tables, filled with a farm as it is today. */
export const seed = () => ({
  nextId: 5000,
  users: users(),
  organizations: organizations(),
  invitations: [],
  projects: projects(),
  layers: layers(),
  typeGroups: typeGroups(),
  providers: providers(),
  anchors: anchors(),
  assets: assets(),
  sceneObjects: [...procedureObjects(), ...devicePositions(), ...findingPositions()],
  devices: devices(),
  statuses: organizations().flatMap(statusesOf),
  labels: labels(),
  tasks: tasks(),
  comments: comments(),
  attachments: attachments(),
});
