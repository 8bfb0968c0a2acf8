import { Canvas, hsl, outline, placed } from './canvas.js';
import { seededRandom } from './random.js';

const [width, height] = [800, 560];

/** How many shapes of which size: large ones are recognised from afar, small ones from close by. */
const layers = [
  { count: 40, size: 130 },
  { count: 130, size: 55 },
  { count: 260, size: 22 },
];

/**
 * A collage to hang on a wall and track. Its shapes are all irregular, so that no corner looks like another, and light
 * and dark ones alternate, so that it keeps its contrast in grey.
 */
export function trackingPicture(number) {
  const random = seededRandom(number);
  const hue = number * 137;
  const canvas = new Canvas(width, height, hsl(hue, 0.4, 0.5));

  for (const { count, size } of layers)
    for (let index = 0; index < count; index++) {
      const lightness = index % 2 ? random(0.05, 0.3) : random(0.6, 0.97);
      const color = hsl(hue + random(0, 70), random(0.4, 0.9), lightness);
      const [x, y, angle] = [random(0, width), random(0, height), random(0, 2 * Math.PI)];
      const corner = (turn) => [Math.cos(turn), Math.sin(turn)].map((part) => part * size * random(0.3, 1));
      if (index % 5 === 0) canvas.leaf(x, y, size * random(1, 2), angle, color);
      else canvas.polygon(placed(outline(Math.floor(random(3, 7)), corner), x, y, angle), color);
    }

  // For people: as many dots as the picture's number, along its bottom edge from the left.
  canvas.rectangle(0, height - 30, 12 + 22 * number, 30, [255, 255, 255]);
  for (let dot = 0; dot < number; dot++) canvas.disc(17 + 22 * dot, height - 15, 7, [0, 0, 0]);
  return canvas;
}
