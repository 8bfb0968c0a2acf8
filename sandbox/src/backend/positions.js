// The position of a task or a device is a scene object that refers to it.
import { badRequest } from '../graphql/errors.js';
import { matrix } from './input.js';

/** The members by which scene objects refer to a task, or to a device within one project. */
export const ofTask = ({ id }) => ({ sourceType: 'task', sourceID: String(id) });
export const ofDevice = ({ id }, projectId) => ({ sourceType: 'device', sourceID: id, sceneID: projectId });

/** The members of a scene object that no caller chooses. */
export const plainObject = {
  metadata: null,
  metadataSchemaDefinitionName: 'default',
  depthLevel: 0,
  depthLevelOrder: 0,
  locked: false,
};

const taskOf = ({ taskID }, context) => ofTask(context.get('tasks', taskID));

function deviceOf({ deviceId, projectId }, context) {
  const device = context.get('devices', deviceId);
  if (!device.projects.includes(projectId)) throw badRequest('The device is not assigned to this project.');
  return ofDevice(device, projectId);
}

const set = (referenceOf) => (args, context) => {
  const reference = referenceOf(args, context);
  const space = context.get('providers', args.localizationProviderID);
  if (reference.sceneID && reference.sceneID !== space.sceneID) throw badRequest('The space is in another project.');
  const transform = matrix(args.position);

  context.remove('sceneObjects', reference);
  const place = { sceneID: space.sceneID, localizationProviderID: space.id, transform };
  context.insert('sceneObjects', { ...plainObject, ...reference, ...place, creatorId: context.user.id });
  return true;
};

const objectOf = (referenceOf, args, context) =>
  context.get('sceneObjects', args.sceneObjectID, referenceOf(args, context));

const update = (referenceOf) => (args, context) => {
  context.update(objectOf(referenceOf, args, context), { transform: matrix(args.position) });
  return true;
};

const unset = (referenceOf) => (args, context) => {
  context.remove('sceneObjects', { id: objectOf(referenceOf, args, context).id });
  return true;
};

export default {
  Mutation: {
    setTaskPosition: set(taskOf),
    updateTaskPosition: update(taskOf),
    unsetTaskPosition: unset(taskOf),
    setDevicePosition: set(deviceOf),
    updateDevicePosition: update(deviceOf),
    unsetDevicePosition: unset(deviceOf),
  },
};
