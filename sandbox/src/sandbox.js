import { once } from 'node:events';
import { mkdirSync } from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import { join } from 'node:path';
import { ensureAssets } from './assets/cache.js';
import { receiveUpload } from './backend/uploads.js';
import { appConfig } from './config.js';
import { controlRoute } from './control/route.js';
import { Traffic } from './control/traffic.js';
import { graphQLRoute } from './graphql/http.js';
import { acceptSubscriptions } from './graphql/websocket.js';
import { Issued } from './identity/issued.js';
import { identityRoute } from './identity/route.js';
import { SignIns } from './identity/sign-ins.js';
import { seed } from './seed/index.js';
import { storageRoute } from './storage/route.js';
import { Storage } from './storage/storage.js';
import { sendJson } from './support/http.js';
import { JsonFile, writeAtomically } from './support/json-file.js';
import { ensureCertificate, ensureSecrets } from './support/keys.js';
import { router } from './support/router.js';

const healthRoute = { prefix: '/health', handle: (call, response) => sendJson(response, 200, { status: 'ok' }) };

async function listen(server, scheme, port) {
  // Clients keep idle connections for minutes, and a request sent just as the server closes one is lost.
  server.keepAliveTimeout = 0;
  await once(server.listen(port, '127.0.0.1'), 'listening');
  return `${scheme}://127.0.0.1:${server.address().port}`;
}

/** Starts the two servers and writes the app's configuration. */
export async function startSandbox(options) {
  const inData = (name) => join(options.dataDir, name);
  mkdirSync(inData('keys'), { recursive: true, mode: 0o700 });
  const [tls, assetsDir] = await Promise.all([ensureCertificate(inData('keys')), ensureAssets(options.cacheDir)]);
  const secrets = ensureSecrets(inData('keys'));
  const password = options.password || secrets.password;

  const secure = https.createServer({ key: tls.key, cert: tls.cert });
  const plain = http.createServer();
  const backendUrl = await listen(secure, 'https', options.port);
  const identityUrl = await listen(plain, 'http', options.identityPort);

  const traffic = new Traffic();
  const storage = new Storage({ dir: inData('storage'), assetsDir, baseUrl: backendUrl, secret: secrets.storage });
  const state = new JsonFile(inData('state.json'), seed, { fresh: options.reset });
  const signIns = new SignIns(inData('sign-ins.json'), secrets.signingKey, { fresh: options.reset });
  if (options.reset) storage.clear();
  const issued = new Issued();
  const services = { state, storage, signIns, issued, traffic };

  const uploads = storageRoute(storage, (key) => receiveUpload(state, key));
  secure.on('request', router([graphQLRoute(services), uploads, healthRoute], traffic));
  acceptSubscriptions(secure, services);
  const identity = identityRoute({ baseUrl: identityUrl, state, signIns, issued, secrets, password });
  plain.on('request', router([identity, controlRoute(services)], traffic));

  const config = appConfig({ backendUrl, identityUrl, caFile: tls.caFile, storage, password });
  const configFile = options.configFile ?? inData('config.json');
  writeAtomically(configFile, `${JSON.stringify(config, null, 2)}\n`);
  return { config, configFile, controlUrl: `${identityUrl}/control`, password };
}
