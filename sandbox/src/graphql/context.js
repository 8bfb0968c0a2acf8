import { randomUUID } from 'node:crypto';
import { now } from '../support/time.js';
import { badRequest, forbidden, notFound } from './errors.js';

const rowNames = {
  anchors: 'anchor',
  attachments: 'attachment',
  comments: 'comment',
  devices: 'device',
  labels: 'label',
  projects: 'project',
  providers: 'localization provider',
  sceneObjects: 'scene object',
  tasks: 'task',
};

/** One request's view of the data. `rows`, `get`, `insert` and `remove` reach the caller's organization only. */
export class Context {
  #state;
  #userId;
  #organizationId;

  static async create({ state, storage, signIns }, { authorization, organization }) {
    return new Context(state, storage, await signIns.authenticate(authorization), organization);
  }

  constructor(state, storage, userId, organizationId) {
    this.#state = state;
    this.storage = storage;
    this.#userId = userId;
    this.#organizationId = organizationId;
  }

  get db() {
    return this.#state.data;
  }

  /** The signed-in user; throws when there is none. */
  get user() {
    const user = this.userById(this.#userId);
    if (!user) throw forbidden('The access token is missing, invalid or expired.');
    return user;
  }

  /** The organization of the "Organization" header; throws unless the user is its member. */
  get organization() {
    const { id } = this.user;
    if (!this.#organizationId) throw badRequest('The "Organization" header is missing.');
    return this.organizationOf(id, this.#organizationId);
  }

  get userOrganizations() {
    const { id } = this.user;
    return this.db.organizations.filter(({ memberIds }) => memberIds.includes(id));
  }

  organizationOf(userId, organizationId) {
    const organization = this.db.organizations.find(({ id }) => id === organizationId);
    if (!organization?.memberIds.includes(userId)) throw forbidden('You are not a member of this organization.');
    return organization;
  }

  /** The same request, as if it had named another of the user's organizations. */
  within(organizationId) {
    return new Context(this.#state, this.storage, this.#userId, organizationId);
  }

  userById(id) {
    return this.db.users.find((user) => user.id === id);
  }

  /** The table's rows whose members equal those of `where`. */
  rows(table, where = {}) {
    const conditions = Object.entries({ ...where, organizationId: this.organization.id });
    return this.db[table].filter((row) => conditions.every(([name, value]) => row[name] === value));
  }

  get(table, id, where) {
    const [row] = this.rows(table, { ...where, id });
    if (!row) throw notFound(`There is no ${rowNames[table]} ${id}.`);
    return row;
  }

  /** Adds a row, which gets a UUID unless it brings an id. */
  insert(table, members) {
    const row = {
      id: randomUUID(),
      organizationId: this.organization.id,
      createdAt: now(),
      updatedAt: now(),
      ...members,
    };
    this.db[table].push(row);
    return row;
  }

  update(row, changes) {
    return Object.assign(row, changes, { updatedAt: now() });
  }

  /** Removes rows, and the file of each that has one. */
  remove(table, where) {
    const removed = new Set(this.rows(table, where));
    this.db[table] = this.db[table].filter((row) => !removed.has(row));
    for (const row of removed) this.storage.remove(row.key);
  }

  /** The next identifier of tasks, steps, labels and comments. */
  nextId() {
    return this.db.nextId++;
  }

  save() {
    this.#state.save();
  }
}
