import { greenhouse } from '../assets/greenhouse.js';
import { notFound } from '../graphql/errors.js';
import { isoTime } from '../support/time.js';
import { page } from './lists.js';

// The element tree is the very description from which the model's file is generated, so the two cannot disagree.
const rootsOf = (project) => (project.glbKey ? [greenhouse] : []);
const withDescendants = (element) => [element, ...element.children.flatMap(withDescendants)];
const elementsOf = (project) => rootsOf(project).flatMap(withDescendants);

function typeSummaries(project) {
  const types = elementsOf(project).map(({ ifcType }) => ifcType);
  return [...new Set(types)].sort().map((ifcType) => ({
    ifcType,
    displayName: ifcType.slice('Ifc'.length).replace(/\B([A-Z])/g, ' $1'),
    count: types.filter((type) => type === ifcType).length,
  }));
}

export default {
  Query: {
    bimTree({ filter }, context) {
      const project = context.get('projects', filter.projectId);
      return { projectId: project.id, roots: rootsOf(project) };
    },

    bimElement({ filter }, context) {
      const project = context.get('projects', filter.projectId);
      const element = elementsOf(project).find(({ id }) => id === filter.elementId);
      if (!element) throw notFound(`There is no element ${filter.elementId}.`);
      return { ...element, projectId: project.id, createdAt: isoTime(project.createdAt) };
    },

    projectIFCTypes({ filter }, context) {
      const project = context.get('projects', filter.projectID);
      return { projectId: project.id, typeSummaries: typeSummaries(project) };
    },

    ifcTypeGroups: ({ filter }, context) =>
      page(context.rows('typeGroups', { projectId: context.get('projects', filter.projectId).id })),
  },
};
