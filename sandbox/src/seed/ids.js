/** A UUID that is the same at every seeding and easy to type: a kind of thing, and its number. */
const idsOfKind = (kind) => (number) => `5eed000${kind}-0000-4000-8000-${String(number).padStart(12, '0')}`;

export const userId = idsOfKind(1);
export const organizationId = idsOfKind(2);
export const projectId = idsOfKind(3);
export const providerId = idsOfKind(4);
export const anchorId = idsOfKind(5);
export const deviceId = idsOfKind(6);
export const sceneObjectId = idsOfKind(7);
export const assetId = idsOfKind(8);
export const attachmentId = idsOfKind(9);
export const layerId = idsOfKind('a');
export const typeGroupId = idsOfKind('b');
export const elementId = idsOfKind('c');

export const [owner, worker, newcomer, priya, jonas] = [1, 2, 3, 4, 5].map(userId);
export const [greenValley, hillside, riverside] = [1, 2, 3].map(organizationId);
export const [tomatoGreenhouse, seedlingHouse, northField, coldStore, herbTunnel] = [1, 2, 3, 4, 5].map(projectId);
export const [mainHall, packingRoom, loadingBay, fieldGate] = [1, 2, 3, 4].map(providerId);
