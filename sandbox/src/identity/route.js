import { IncomingMessage } from 'node:http';
import { formValue, send, sendJson, sendNoContent } from '../support/http.js';
import { Accounts } from './accounts.js';
import { clientId, endpoint, realmPath } from './client.js';
import { errorPage, loginPage } from './pages.js';
import { createProvider } from './provider.js';

const logoutPath = realmPath + endpoint('logout');

const sendPage = (response, status, html) =>
  send(response, status, 'text/html; charset=utf-8', html, { 'Cache-Control': 'no-store' });

/** The call as oidc-provider expects it: its body still unread, its path below the realm. */
function unreadRequest({ request, method, headers, url, body, keepRefreshToken }) {
  const copy = Object.assign(new IncomingMessage(request.socket), {
    method,
    headers,
    complete: true,
    keepRefreshToken,
  });
  copy.originalUrl = url.pathname + url.search;
  copy.url = (url.pathname.slice(realmPath.length) || '/') + url.search;
  copy.push(body);
  copy.push(null);
  return copy;
}

async function logIn(provider, accounts, { request, method, form }, response) {
  const interaction = await provider.interactionDetails(request, response).catch(() => undefined);
  if (!interaction) return sendPage(response, 400, errorPage('This sign-in has expired. Please start it again.'));
  if (method !== 'POST') return sendPage(response, 200, loginPage());

  const username = formValue(form, 'username');
  const accountId = accounts.check(username, formValue(form, 'password'));
  if (!accountId) return sendPage(response, 200, loginPage({ username, error: 'Wrong username or password.' }));
  return provider.interactionFinished(request, response, { login: { accountId } });
}

/** Ends the sign-in of a refresh token. An unknown token is no error: it is as good as revoked. */
async function logOut(provider, { form }, response) {
  const value = formValue(form, 'refresh_token');
  if (formValue(form, 'client_id') !== clientId) return sendJson(response, 400, { error: 'invalid_client' });
  if (!value) return sendJson(response, 400, { error: 'invalid_request' });

  const token = await provider.RefreshToken.find(value);
  if (token) {
    await provider.RefreshToken.revokeByGrantId(token.grantId);
    await provider.Grant.adapter.destroy(token.grantId);
    if (token.sessionUid) await (await provider.Session.findByUid(token.sessionUid))?.destroy();
  }
  return sendNoContent(response);
}

export function identityRoute({ baseUrl, state, signIns, issued, secrets, password }) {
  const accounts = new Accounts(state, password);
  const provider = createProvider({ baseUrl, accounts, signIns, secrets, issued });
  const serveProtocol = provider.callback();
  return {
    prefix: realmPath,
    describe: ({ path, form }) => ({ operation: path === logoutPath ? 'logout' : formValue(form, 'grant_type') }),
    handle(call, response) {
      if (call.path.startsWith(`${realmPath}/login/`)) return logIn(provider, accounts, call, response);
      if (call.path === logoutPath) return logOut(provider, call, response);
      return serveProtocol(unreadRequest(call), response);
    },
  };
}
