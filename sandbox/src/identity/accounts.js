import { matchesSecret } from '../support/secret.js';
import { clientId } from './client.js';

/** The backend's users, as the identity server sees them. */
export class Accounts {
  #state;
  #password;

  constructor(state, password) {
    this.#state = state;
    this.#password = password;
  }

  /** The id of the user with this login (or address) and password. */
  check(login, password) {
    const name = String(login ?? '')
      .trim()
      .toLowerCase();
    const user = this.#state.data.users.find(({ username, email }) => name === username || name === email);
    return user?.canSignIn && matchesSecret(password, this.#password) ? user.id : undefined;
  }

  profileClaims(id) {
    const user = this.#state.data.users.find((candidate) => candidate.id === id);
    return (
      user && {
        sub: id,
        name: `${user.firstName} ${user.lastName}`,
        preferred_username: user.username,
        given_name: user.firstName,
        family_name: user.lastName,
        email: user.email,
        email_verified: true,
      }
    );
  }

  accessTokenClaims(id) {
    const organizations = this.#state.data.organizations.filter(({ memberIds }) => memberIds.includes(id));
    const entry = ({ id, name, ownerId, iconKey, isPublic }) => [
      name,
      { id, owner: [ownerId], icon: iconKey ? [iconKey] : [], isPublic: [String(isPublic)] },
    ];
    return {
      ...this.profileClaims(id),
      'allowed-origins': [],
      realm_access: { roles: ['user'] },
      resource_access: { [clientId]: { roles: ['user'] } },
      organization: Object.fromEntries(organizations.map(entry)),
    };
  }
}
