import Provider, { errors, interactionPolicy } from 'oidc-provider';
import { day, hour } from '../support/time.js';
import { audience, clientId, endpoint, realmPath, redirectUri, scope } from './client.js';
import { errorPage } from './pages.js';

const alg = 'ES256';
const signInLifetime = 30 * day;
const backend = { audience, scope, accessTokenFormat: 'jwt', jwt: { sign: { alg } } };

/** The app is the realm's own, so a user who signs in is not asked for consent. */
async function grantEverything(provider, accountId) {
  const grant = new provider.Grant({ accountId, clientId });
  grant.addOIDCScope(scope);
  grant.addResourceScope(audience, scope);
  await grant.save();
  return grant;
}

function loginOnlyPolicy() {
  const policy = interactionPolicy.base();
  policy.remove('consent');
  return policy;
}

function addPasswordGrant(provider, accounts) {
  async function handle(ctx, next) {
    const { client, params } = ctx.oidc;
    const accountId = accounts.check(params.username, params.password);
    if (!accountId) throw new errors.InvalidGrant('wrong user name or password');

    const grant = await grantEverything(provider, accountId);
    const common = { accountId, client, grantId: grant.jti, gty: 'password', scope };
    const resourceServer = new provider.ResourceServer(audience, backend);
    const accessToken = new provider.AccessToken({ ...common, resourceServer });
    const idToken = Object.assign(new provider.IdToken(accounts.profileClaims(accountId), { ctx }), { scope });
    ctx.body = {
      access_token: await accessToken.save(),
      expires_in: accessToken.expiration,
      refresh_token: await new provider.RefreshToken({ ...common, resource: audience }).save(),
      id_token: await idToken.issue({ use: 'idtoken' }),
      token_type: accessToken.tokenType,
      scope,
    };
    await next();
  }
  provider.registerGrantType('password', handle, ['username', 'password', 'scope']);
}

async function addRefreshLifetime(ctx, next) {
  await next();
  if (ctx.oidc?.route === 'token' && ctx.body?.refresh_token) ctx.body.refresh_expires_in = signInLifetime;
}

/** A refresh that a fault marks keeps its refresh token valid, and leaves it out of the answer, as a server may. */
const keepsRefreshToken = (ctx) => Boolean(ctx.req.keepRefreshToken);

async function leaveOutKeptRefreshToken(ctx, next) {
  await next();
  if (ctx.oidc?.route === 'token' && keepsRefreshToken(ctx)) delete ctx.body?.refresh_token;
}

/** Notes the tokens of every token answer, and the code of every redirect back to the app. */
function recordIssued(issued) {
  return async (ctx, next) => {
    await next();
    if (ctx.oidc?.route === 'token')
      for (const kind of ['access_token', 'refresh_token', 'id_token']) issued.add(kind, ctx.body?.[kind]);
    const location = ctx.response.get('location');
    if (location) issued.add('code', new URL(location, 'http://127.0.0.1').searchParams.get('code'));
  };
}

export function createProvider({ baseUrl, accounts, signIns, secrets, issued }) {
  const provider = new Provider(baseUrl + realmPath, {
    adapter: (model) => signIns.adapter(model),
    clients: [
      {
        client_id: clientId,
        application_type: 'native',
        token_endpoint_auth_method: 'none',
        id_token_signed_response_alg: alg,
        grant_types: ['authorization_code', 'refresh_token', 'password'],
        redirect_uris: [redirectUri],
      },
    ],
    jwks: { keys: [secrets.signingKey] },
    cookies: { keys: [secrets.cookies], long: { sameSite: 'lax' } },
    routes: { authorization: endpoint('auth'), token: endpoint('token'), jwks: endpoint('certs') },
    responseTypes: ['code'],
    pkce: { required: () => true },
    claims: {
      profile: ['name', 'preferred_username', 'given_name', 'family_name'],
      email: ['email', 'email_verified'],
    },
    features: {
      devInteractions: { enabled: false },
      rpInitiatedLogout: { enabled: false },
      userinfo: { enabled: false },
      resourceIndicators: {
        defaultResource: () => audience,
        useGrantedResource: () => true,
        getResourceServerInfo: () => backend,
      },
    },
    ttl: {
      AccessToken: 8 * hour,
      IdToken: 8 * hour,
      Interaction: day,
      Session: signInLifetime,
      RefreshToken: signInLifetime,
      Grant: 12 * signInLifetime,
    },
    interactions: { policy: loginOnlyPolicy(), url: (ctx, { uid }) => `${realmPath}/login/${uid}` },
    loadExistingGrant: ({ oidc }) => grantEverything(oidc.provider, oidc.session.accountId),
    findAccount: (ctx, id) => accounts.profileClaims(id) && { accountId: id, claims: () => accounts.profileClaims(id) },
    extraTokenClaims: (ctx, { accountId }) => ({
      ...accounts.accessTokenClaims(accountId),
      generation: signIns.generation,
    }),
    issueRefreshToken: () => true,
    rotateRefreshToken: (ctx) => !keepsRefreshToken(ctx),
    expiresWithSession: () => false,
    clientBasedCORS: () => false,
    renderError: (ctx, { error, error_description: description }) => {
      ctx.type = 'html';
      ctx.body = errorPage(description ?? error);
    },
  });
  addPasswordGrant(provider, accounts);
  provider.use(addRefreshLifetime);
  provider.use(recordIssued(issued));
  provider.use(leaveOutKeptRefreshToken); // the innermost, so that the two above see the answer without it
  provider.on('server_error', (ctx, error) => console.error(error));
  return provider;
}
