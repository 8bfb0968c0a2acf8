import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync } from 'node:fs';
import { join } from 'node:path';

/** Changes whenever a generator does, so that a cache is never stale. */
function generatorsVersion() {
  const folder = new URL('.', import.meta.url);
  const hash = createHash('sha256');
  for (const name of readdirSync(folder).sort()) hash.update(readFileSync(new URL(name, folder)));
  return hash.digest('hex').slice(0, 12);
}

/** The folder of the seed's files, generated on first use. It appears whole, so concurrent starts can share it. */
export async function ensureAssets(cacheDir) {
  const dir = join(cacheDir, `assets-${generatorsVersion()}`);
  if (existsSync(dir)) return dir;

  mkdirSync(cacheDir, { recursive: true });
  const draft = mkdtempSync(join(cacheDir, 'draft-'));
  process.once('exit', () => rmSync(draft, { recursive: true, force: true }));
  try {
    const { generateAssets } = await import('./generate.js');
    await generateAssets(draft);
    renameSync(draft, dir);
  } catch (error) {
    if (!existsSync(dir)) throw error; // Otherwise another start was faster.
  }
  return dir;
}
