import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

/** Runs a program in a folder, without a shell. */
export async function run(program, args, cwd) {
  try {
    await promisify(execFile)(program, args, { cwd });
  } catch (error) {
    throw error.code === 'ENOENT' ? new Error(`${program} is needed, and is not installed`) : error;
  }
}
