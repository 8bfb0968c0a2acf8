import { randomUUID } from 'node:crypto';
import { badRequest, conflict, notFound, permissionDenied } from '../graphql/errors.js';
import { userAt } from './fields.js';
import { givenMembers, sameName, unusedName } from './input.js';
import { defaultStatuses } from './statuses.js';

function requireOwner(organization, context) {
  if (organization.ownerId !== context.user.id)
    throw permissionDenied('Only the owner of the organization may do that.');
  return organization;
}

/** Applies the members of a create or update payload that are not null. */
function applyPayload(organization, input, { db, storage }) {
  const { domains, icon, ...plain } = givenMembers(input);
  const others = db.organizations.filter((other) => other !== organization);
  if (plain.name !== undefined) unusedName(plain.name, others, 'organization');
  if (icon?.bytes.length === 0) throw badRequest('The icon is empty.');

  Object.assign(organization, plain);
  if (domains !== undefined) organization.domains = domains.split(/[\s,]+/).filter(Boolean);
  if (icon) {
    storage.remove(organization.iconKey);
    organization.iconKey = storage.newKey(icon.filename ?? 'icon');
    storage.write(organization.iconKey, icon.bytes);
  }
}

function addMember(organization, userId) {
  if (organization.memberIds.includes(userId)) throw conflict('This user is already a member.');
  organization.memberIds.push(userId);
  return true;
}

function removeMember(userId, context) {
  const { organization } = context;
  if (userId === organization.ownerId) throw badRequest('The owner cannot leave the organization.');
  if (!organization.memberIds.includes(userId)) throw notFound('This user is not a member.');
  for (const task of context.rows('tasks', { assigneeID: userId })) context.update(task, { assigneeID: null });
  organization.memberIds = organization.memberIds.filter((id) => id !== userId);
  return true;
}

export default {
  Organization: {
    enable: () => true,
    icon: ({ iconKey }, { storage }) => storage.url(iconKey) ?? '',
    owner: userAt('ownerId'),
  },

  Query: {
    organizations: (args, context) => context.userOrganizations,
    getPublicOrganizations: (args, { db, user }) =>
      db.organizations.filter(({ isPublic, memberIds }) => isPublic && !memberIds.includes(user.id)),
    organizationMembers: (args, context) => context.organization.memberIds.map((id) => context.userById(id)),
  },

  Mutation: {
    createOrganization({ input }, context) {
      const ownerId = context.user.id;
      const organization = {
        id: randomUUID(),
        description: '',
        domains: [],
        isPublic: false,
        ownerId,
        memberIds: [ownerId],
      };
      applyPayload(organization, input, context);
      context.db.organizations.push(organization);
      for (const status of defaultStatuses(ownerId)) context.within(organization.id).insert('statuses', status);
      return organization;
    },

    updateOrganization({ input }, context) {
      applyPayload(requireOwner(context.organization, context), input, context);
      return true;
    },

    deleteOrganization({ idOfOrganization }, context) {
      const { db, storage } = context;
      const doomed = context.within(idOfOrganization);
      const organization = requireOwner(doomed.organization, context);
      for (const table of Object.keys(db)) if (Array.isArray(db[table])) doomed.remove(table);
      storage.remove(organization.iconKey);
      db.organizations = db.organizations.filter((other) => other !== organization);
      return true;
    },

    joinPublicOrganization({ idOfOrganization }, { db, user }) {
      const organization = db.organizations.find(({ id, isPublic }) => isPublic && id === idOfOrganization);
      if (!organization) throw notFound('There is no such public organization.');
      return addMember(organization, user.id);
    },

    inviteUserToOrganization({ input }, context) {
      if (!/^[^\s@]+@[^\s@]+$/.test(input.email)) throw badRequest(`"${input.email}" is not an email address.`);
      const user = context.db.users.find(({ email }) => sameName(email, input.email));
      if (user) return addMember(context.organization, user.id);
      context.insert('invitations', { ...input });
      return true;
    },

    removeUserFromOrganization({ idOfUserToRemove }, context) {
      requireOwner(context.organization, context);
      return removeMember(idOfUserToRemove, context);
    },

    leaveOrganization: (args, context) => removeMember(context.user.id, context),
  },
};
