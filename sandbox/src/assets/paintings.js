// What stands in for the farm's photographs.
import { Canvas, hsl } from './canvas.js';
import { seededRandom } from './random.js';

const white = [255, 255, 255];

function paintVine(canvas, random, x, ground, height) {
  canvas.rectangle(x - 3, ground - height, 6, height, hsl(95, 0.45, 0.25));
  for (let leaf = 0; leaf < 40; leaf++) {
    const color = hsl(random(95, 135), 0.5, random(0.2, 0.42));
    canvas.leaf(
      x + random(-12, 12),
      ground - random(0.12, 1) * height,
      random(0.12, 0.22) * height,
      random(0, 7),
      color,
    );
  }
  for (let fruit = 0; fruit < 7; fruit++) {
    const [u, v, radius] = [x + random(-0.12, 0.12) * height, ground - random(0.15, 0.8) * height, height / 30];
    canvas.disc(u, v, radius, hsl(random(0, 28), 0.85, 0.5));
    canvas.disc(u - radius / 3, v - radius / 3, radius / 4, hsl(20, 0.9, 0.85));
  }
}

/** Wider than a screen, for the video to pan across. */
export function tomatoRows() {
  const random = seededRandom(101);
  const canvas = new Canvas(1920, 720, hsl(200, 0.6, 0.85));
  for (let x = 60; x < canvas.width; x += 240) canvas.rectangle(x, 0, 10, 480, white);
  canvas.rectangle(0, 130, canvas.width, 10, white);
  canvas.rectangle(0, 470, canvas.width, 250, hsl(28, 0.3, 0.3));
  for (const [ground, height] of [
    [500, 260],
    [700, 430],
  ])
    for (let x = 40; x < canvas.width; x += height * 0.55)
      paintVine(canvas, random, x, ground, height * random(0.9, 1.1));
  return canvas;
}

export function aphidLeaf() {
  const random = seededRandom(102);
  const canvas = new Canvas(960, 720, hsl(130, 0.4, 0.12));
  for (let leaf = 0; leaf < 30; leaf++)
    canvas.leaf(random(0, 960), random(0, 720), 320, random(0, 7), hsl(125, 0.4, random(0.12, 0.24)));

  const [angle, vein] = [-0.5, hsl(95, 0.5, 0.6)];
  const along = (distance) => [70 + distance * Math.cos(angle), 590 + distance * Math.sin(angle)];
  canvas.leaf(...along(0), 940, angle, hsl(110, 0.5, 0.38));
  canvas.leaf(...along(0), 920, angle, vein, 0.008);
  for (let distance = 140; distance < 660; distance += 100)
    for (const side of [-0.7, 0.7]) canvas.leaf(...along(distance), 200, angle + side, vein, 0.015);
  for (let aphid = 0; aphid < 45; aphid++) {
    const [x, y] = along(random(330, 620));
    canvas.leaf(x + random(-50, 50), y + random(-80, 80), 22, random(0, 7), hsl(random(50, 70), 0.7, 0.72), 0.33);
  }
  return canvas;
}

export function farmIcon() {
  const canvas = new Canvas(256, 256, hsl(145, 0.55, 0.28));
  canvas.disc(128, 470, 280, hsl(135, 0.5, 0.42));
  canvas.rectangle(123, 130, 10, 66, white);
  canvas.leaf(126, 142, 115, -0.95, white);
  canvas.leaf(130, 156, 90, -2.45, white);
  return canvas;
}

export function videoPoster() {
  const canvas = new Canvas(320, 240, hsl(150, 0.25, 0.2));
  canvas.disc(160, 120, 52, hsl(140, 0.5, 0.45));
  canvas.polygon(
    [
      [143, 93],
      [190, 120],
      [143, 147],
    ],
    white,
  );
  return canvas;
}
