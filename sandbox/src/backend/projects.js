import { urlAt } from './fields.js';
import { givenMembers, nonBlank } from './input.js';
import { is, mentions, page } from './lists.js';

const whenCompleted = (value) => (row) => (row.glbStatus === 'completed' ? value(row) : null);

/** Projects and layers describe their model alike. The sandbox converts no IFC files: only the seed has models. */
const modelFields = {
  metadataStatus: (row) => row.glbStatus,
  ifcUrl: (row, { storage }) => (row.uploadedAt ? storage.url(row.key) : null),
  glbUrl: urlAt('glbKey'),
  thumbnailUrl: urlAt('thumbKey'),
  processingPhase: (row) => row.glbStatus,
  processingProgress: (row) => (row.glbStatus === 'completed' ? 100 : 0),
  processingStartedAt: whenCompleted((row) => row.createdAt),
  processingCompletedAt: whenCompleted((row) => row.createdAt + 90),
};

function deleteProject({ filter }, context) {
  const { id } = context.get('projects', filter.projectID);
  for (const provider of context.rows('providers', { sceneID: id }))
    context.remove('anchors', { anchorsGroupID: provider.id });
  for (const table of ['providers', 'sceneObjects', 'assets']) context.remove(table, { sceneID: id });
  for (const table of ['layers', 'typeGroups']) context.remove(table, { projectId: id });
  for (const task of context.rows('tasks', { projectID: id })) context.update(task, { projectID: null });
  for (const device of context.rows('devices')) device.projects = device.projects.filter((other) => other !== id);
  context.remove('projects', { id });
  return true;
}

export default {
  Project: modelFields,
  Layer: modelFields,

  Query: {
    projects({ filter }, context) {
      const matches = ({ status, name, description }) =>
        is(filter.status, status) && mentions(filter.query, name, description);
      return page(context.rows('projects').filter(matches), filter);
    },
    project: ({ filter }, context) => context.get('projects', filter.projectID),
    layers: ({ filter }, context) =>
      page(context.rows('layers', { projectId: context.get('projects', filter.projectId).id })),
  },

  Mutation: {
    createProject({ input }, context) {
      const project = context.insert('projects', {
        name: nonBlank(input.name, 'name'),
        description: input.description,
        status: 'active',
        glbStatus: 'pending',
        key: context.storage.newKey('model.ifc'),
      });
      return { project, uploadPolicy: context.storage.presign(project.key, 'application/x-step') };
    },

    updateProject({ input, filter }, context) {
      if (input.name != null) nonBlank(input.name, 'name');
      return context.update(context.get('projects', filter.projectID), givenMembers(input));
    },

    deleteProject,
  },
};
