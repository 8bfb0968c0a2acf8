import { fileFields, mediaFields, userAt } from './fields.js';
import { is, isAmong, page } from './lists.js';

const assetOf = ({ assetID }, context) => (assetID ? context.get('assets', assetID) : null);
const childrenOf = ({ id }, context) => context.rows('sceneObjects', { parentID: id });
const withDescendants = (object, context) => [
  object,
  ...childrenOf(object, context).flatMap((child) => withDescendants(child, context)),
];

const objectMatches = (filter, context) => (object) =>
  is(filter.sceneID, object.sceneID) &&
  is(filter.parentID, object.parentID) &&
  is(filter.creatorID, object.creatorId) &&
  is(filter.locked, object.locked) &&
  is(filter.localizationProviderType, context.get('providers', object.localizationProviderID).providerType) &&
  isAmong(filter.depthLevels, object.depthLevel) &&
  isAmong(filter.localizationProviderIDs, object.localizationProviderID) &&
  isAmong(filter.sceneObjectIDs, object.id) &&
  isAmong(filter.assetIDs, object.assetID) &&
  isAmong(filter.assetTypes, assetOf(object, context)?.assetType) &&
  isAmong(filter.metadataSchemaDefinitionNames, object.metadataSchemaDefinitionName);

const assetMatches = (filter) => (asset) =>
  is(filter.sceneID, asset.sceneID) &&
  is(filter.creatorID, asset.creatorId) &&
  is(filter.modelStatus, asset.assetType === 'model' ? asset.content.status : undefined) &&
  isAmong(filter.assetIDs, asset.id) &&
  isAmong(filter.assetTypes, asset.assetType);

export default {
  SceneObject: {
    asset: assetOf,
    childrenCount: (object, context) => childrenOf(object, context).length,
    creator: userAt('creatorId'),
    externalReference: ({ sourceType, sourceID }) => (sourceType ? { sourceType, sourceID } : null),
  },
  Asset: { creator: userAt('creatorId') },
  AssetModel: fileFields,
  AssetMedia: mediaFields,

  Query: {
    sceneObjects({ filter }, context) {
      let objects = context.rows('sceneObjects').filter(objectMatches(filter, context));
      if (filter.includeDescendants) objects = [...new Set(objects.flatMap((top) => withDescendants(top, context)))];
      return page(objects, filter, { depth_level_order: (object) => object.depthLevelOrder });
    },
    assets: ({ filter }, context) =>
      page(context.rows('assets').filter(assetMatches(filter)), filter, { name: (asset) => asset.content.name }),
  },
};
