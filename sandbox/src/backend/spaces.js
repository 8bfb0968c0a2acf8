import { now } from '../support/time.js';
import { urlAt, userAt } from './fields.js';
import { givenMembers, matrix } from './input.js';
import { is, isAmong, page } from './lists.js';

const sortKeys = { name: ({ content }) => content.name ?? content.note };

const providerMatches = (filter) => (provider) =>
  is(filter.sceneID, provider.sceneID) &&
  isAmong(filter.localizationProviderIDs, provider.id) &&
  isAmong(filter.localizationProviderTypes, provider.providerType) &&
  isAmong(filter.metadataSchemaDefinitionNames, provider.metadataSchemaDefinitionName);

const anchorMatches = (filter, context) => (anchor) =>
  is(filter.sceneID, context.get('providers', anchor.anchorsGroupID).sceneID) &&
  is(filter.anchorsGroupID, anchor.anchorsGroupID) &&
  is(filter.creatorID, anchor.creatorId) &&
  is(filter.registered, anchor.content.registered) &&
  is(filter.expired, (anchor.content.expiration ?? Infinity) < now()) &&
  isAmong(filter.anchorTypes, anchor.anchorType) &&
  isAmong(filter.anchorIDs, anchor.id) &&
  isAmong(filter.cloudAnchorIDs, anchor.content.cloudAnchorID);

export default {
  LocalizationProvider: { creator: userAt('creatorId') },
  Anchor: { creator: userAt('creatorId') },
  ImageAnchor: { source: urlAt('key') },

  Query: {
    localizationProviders: ({ filter }, context) =>
      page(context.rows('providers').filter(providerMatches(filter)), filter, sortKeys),
    anchors: ({ filter }, context) =>
      page(context.rows('anchors').filter(anchorMatches(filter, context)), filter, sortKeys),
  },

  Mutation: {
    updateImageAnchor({ filter, input }, context) {
      const anchor = context.get('anchors', filter.anchorID, { anchorType: 'image' });
      const changes = givenMembers({ ...input, transform: input.transform && matrix(input.transform) });
      return context.update(anchor, { content: { ...anchor.content, ...changes } });
    },
  },
};
