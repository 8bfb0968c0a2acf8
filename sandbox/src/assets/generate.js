import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { run } from '../support/run.js';
import { crate } from './crate.js';
import { toGlb } from './glb.js';
import { greenhouse } from './greenhouse.js';
import { irrigation } from './irrigation.js';
import { aphidLeaf, farmIcon, tomatoRows, videoPoster } from './paintings.js';
import { toPdf } from './pdf.js';
import { pump } from './pump.js';
import { thumbnailOf } from './thumbnail.js';
import { trackingPicture } from './tracking-picture.js';

const pictureCount = 8;

const checklist = [
  'Check and replace the sticky traps.',
  'Turn over five leaves on every bench.',
  'Look for wet patches below the drip lines.',
  'Record each finding with a photo.',
];

// Words of ffmpeg command lines; the file to write comes last.
const encodings = [
  '-i rows.png -vf crop=1280:720 -q:v 3 tomato-rows.jpg',
  '-i leaf.png -q:v 3 aphids.jpg',
  '-f lavfi -i aevalsrc=0.2*sin(2*PI*110*t)*(1+0.5*sin(2*PI*6*t))+0.05*sin(2*PI*440*t):d=6 -b:a 48k pump-noise.mp3',
  '-i rows.png -f lavfi -i anoisesrc=color=brown:amplitude=0.1:seed=1 -t 5 -r 24 -pix_fmt yuv420p -preset veryfast ' +
    '-vf scale=960:360,loop=-1:1,crop=640:360:t*64:0 -movflags +faststart walkthrough.mp4',
];

/** Writes every file that the seed refers to into a folder. */
export async function generateAssets(dir) {
  const write = (name, bytes) => writeFileSync(join(dir, name), bytes);

  const sources = { 'rows.png': tomatoRows(), 'leaf.png': aphidLeaf() };
  for (const [name, canvas] of Object.entries(sources)) write(name, canvas.toPng());
  const encoded = Promise.all(
    encodings.map((line) => run('ffmpeg', ['-nostdin', '-v', 'error', ...line.split(' ')], dir)),
  );

  for (let number = 1; number <= pictureCount; number++)
    write(`picture-${number}.png`, trackingPicture(number).toPng());
  write('farm-icon.png', farmIcon().toPng());
  write('video-poster.png', videoPoster().toPng());
  write('inspection-checklist.pdf', toPdf('Greenhouse inspection checklist', checklist));
  write('greenhouse.glb', toGlb(greenhouse));
  write('irrigation.glb', toGlb(irrigation));
  for (const [name, prop] of Object.entries({ pump, crate })) {
    write(`${name}.glb`, toGlb(prop));
    write(`${name}-icon.png`, thumbnailOf(prop).toPng());
  }

  await encoded;
  for (const name of Object.keys(sources)) rmSync(join(dir, name));
}
