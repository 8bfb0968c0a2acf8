import { ofDevice } from './positions.js';
import { latestReadingTime, quantities, readingAt } from './readings.js';

function attributes(device) {
  if (device.quantities.length === 0) return [];
  const readings = device.quantities.map((name) => ({
    name,
    type: 'Number',
    value: readingAt(device, name, latestReadingTime()),
    metadata: { ...quantities[name].unit, isDynamic: true },
  }));
  return [
    { name: 'measurement', type: 'Text', value: device.measurement, metadata: { isDynamic: false } },
    ...readings,
  ];
}

const findBoth = ({ deviceId, projectId }, context) => [
  context.get('devices', deviceId),
  context.get('projects', projectId),
];

export default {
  Device: {
    attributes,
    dateCreated: (device) => device.createdAt,
    lastUpdated: (device) => (device.quantities.length > 0 ? latestReadingTime() : 0),
    organizations: (device) => [device.organizationId],
  },

  Query: {
    devices({ organizationId, projectId }, context) {
      const scope = organizationId ? context.within(organizationId) : context;
      const project = projectId && scope.get('projects', projectId);
      return scope.rows('devices').filter((device) => !project || device.projects.includes(project.id));
    },
  },

  Mutation: {
    assignDeviceToProject({ input }, context) {
      const [device, project] = findBoth(input, context);
      return context.update(device, { projects: [...new Set([...device.projects, project.id])] });
    },

    removeDeviceFromProject({ input }, context) {
      const [device, project] = findBoth(input, context);
      context.remove('sceneObjects', ofDevice(device, project.id));
      return context.update(device, { projects: device.projects.filter((id) => id !== project.id) });
    },
  },
};
