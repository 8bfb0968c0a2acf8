import { generateKeyPairSync, randomBytes, X509Certificate } from 'node:crypto';
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { JsonFile } from './json-file.js';
import { run } from './run.js';

const validDays = 365;
const renewalMarginMs = 7 * 86_400_000;

function issueCertificate(dir, name, subject, extensions, signer = []) {
  const newKey = ['-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', `${name}.key`];
  const content = ['-subj', subject, '-days', `${validDays}`, ...extensions.flatMap((text) => ['-addext', text])];
  return run('openssl', ['req', '-x509', ...newKey, ...content, ...signer, '-out', `${name}.pem`], dir);
}

function isCurrent(file) {
  if (!existsSync(file)) return false;
  return Date.parse(new X509Certificate(readFileSync(file)).validTo) > Date.now() + renewalMarginMs;
}

/** The HTTPS server's certificate, and the authority that the app must trust for it. */
export async function ensureCertificate(dir) {
  if (!isCurrent(join(dir, 'server.pem'))) {
    await issueCertificate(dir, 'ca', '/CN=Tillora sandbox CA', ['keyUsage=critical,keyCertSign']);
    const extensions = [
      'basicConstraints=critical,CA:FALSE',
      'extendedKeyUsage=serverAuth',
      'subjectAltName=IP:127.0.0.1,DNS:localhost',
    ];
    await issueCertificate(dir, 'server', '/CN=127.0.0.1', extensions, ['-CA', 'ca.pem', '-CAkey', 'ca.key']);
    // Without its key the authority can vouch for no other server.
    rmSync(join(dir, 'ca.key'));
  }
  return {
    caFile: join(dir, 'ca.pem'),
    cert: readFileSync(join(dir, 'server.pem')),
    key: readFileSync(join(dir, 'server.key')),
  };
}

/** Made at first start and kept, so that tokens and upload policies outlive a restart. */
export function ensureSecrets(dir) {
  return new JsonFile(join(dir, 'secrets.json'), () => ({
    password: randomBytes(5).toString('hex'),
    cookies: randomBytes(32).toString('hex'),
    storage: randomBytes(32).toString('hex'),
    signingKey: generateKeyPairSync('ec', { namedCurve: 'P-256', privateKeyEncoding: { format: 'jwk' } }).privateKey,
  })).data;
}
