import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { startSandbox } from './sandbox.js';
import { logins } from './seed/people.js';

const beside = (name) => fileURLToPath(new URL(`../${name}`, import.meta.url));

function readPort(text) {
  if (!/^\d+$/.test(text) || Number(text) > 65535) throw new Error(`"${text}" is not a port`);
  return Number(text);
}

function readOptions() {
  const { values } = parseArgs({
    options: {
      'data-dir': { type: 'string', default: beside('.data') },
      'cache-dir': { type: 'string', default: beside('.cache') },
      port: { type: 'string', default: '8443' },
      'identity-port': { type: 'string', default: '8480' },
      config: { type: 'string' },
      password: { type: 'string' },
      reset: { type: 'boolean', default: false },
      'exit-with-stdin': { type: 'boolean', default: false },
    },
  });
  return {
    dataDir: resolve(values['data-dir']),
    cacheDir: resolve(values['cache-dir']),
    port: readPort(values.port),
    identityPort: readPort(values['identity-port']),
    configFile: values.config && resolve(values.config),
    password: values.password || process.env.TILLORA_SANDBOX_PASSWORD,
    reset: values.reset,
    exitWithStdin: values['exit-with-stdin'],
  };
}

// Every change is on disk before it is answered, so there is nothing to wind down.
const exit = () => process.exit(0);
process.on('SIGTERM', exit).on('SIGINT', exit);

try {
  const options = readOptions();
  if (options.exitWithStdin) process.stdin.on('end', exit).on('error', exit).resume();

  const { config, configFile, controlUrl, password } = await startSandbox(options);
  console.log(`Tillora sandbox: ${config.backend.developmentURL}, sign-in at ${config.identity.baseUrl}`);
  console.log(`Logins: ${logins.join(', ')}. Password: ${password}`);
  console.log(`ready ${JSON.stringify({ config: configFile, control: controlUrl, password })}`);
} catch (error) {
  console.error(`The sandbox could not start: ${error.message}`);
  process.exit(1);
}
