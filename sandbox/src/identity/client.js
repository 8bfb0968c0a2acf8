// The app's registration at the identity server.
export const realm = 'tillora';
export const clientId = 'tillora-app';
export const redirectUri = 'example.tillora:/callback';
export const scope = 'openid profile email';
/** The backend, as the audience of access tokens. */
export const audience = 'urn:tillora:backend';

export const realmPath = `/realms/${realm}`;
export const endpoint = (name) => `/protocol/openid-connect/${name}`;
