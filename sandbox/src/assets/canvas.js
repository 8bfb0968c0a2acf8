import { encodePng } from './png.js';

/** Shapes are drawn at twice the size and averaged down, which smooths their edges. */
const oversampling = 2;

/** Red, green and blue from 0 to 255, for a hue in degrees and a saturation and lightness from 0 to 1. */
export function hsl(hue, saturation, lightness) {
  const amplitude = saturation * Math.min(lightness, 1 - lightness);
  return [0, 8, 4].map((offset) => {
    const sector = (offset + hue / 30) % 12;
    return Math.round(255 * (lightness - amplitude * Math.max(-1, Math.min(sector - 3, 9 - sector, 1))));
  });
}

/** Turns and moves an outline that was drawn about the origin. */
export const placed = (points, x, y, angle) =>
  points.map(([u, v]) => [
    x + u * Math.cos(angle) - v * Math.sin(angle),
    y + u * Math.sin(angle) + v * Math.cos(angle),
  ]);

/** The outline of `count` points that `pointAt` gives for the angles around a circle. */
export const outline = (count, pointAt) =>
  Array.from({ length: count }, (_, index) => pointAt((2 * Math.PI * index) / count, index));

/** A picture made of filled polygons. */
export class Canvas {
  #samples;

  constructor(width, height, background) {
    this.width = width;
    this.height = height;
    this.#samples = Buffer.alloc(width * height * oversampling ** 2 * 3, Buffer.from(background));
  }

  polygon(points, color) {
    const corners = points.map(([x, y]) => [x * oversampling, y * oversampling]);
    const heights = corners.map(([, y]) => y);
    const last = Math.min(Math.max(...heights), this.height * oversampling - 1);
    const paint = Buffer.from(color);
    for (let row = Math.max(Math.floor(Math.min(...heights)), 0); row <= last; row++)
      this.#fillRow(corners, row, paint);
  }

  rectangle(x, y, width, height, color) {
    this.polygon(
      [
        [x, y],
        [x + width, y],
        [x + width, y + height],
        [x, y + height],
      ],
      color,
    );
  }

  disc(x, y, radius, color) {
    this.polygon(
      outline(32, (turn) => [x + radius * Math.cos(turn), y + radius * Math.sin(turn)]),
      color,
    );
  }

  /** A leaf that grows from (x, y) in the direction of `angle`. */
  leaf(x, y, length, angle, color, breadth = 0.26) {
    const edge = (turn) => [
      (length * (1 - Math.cos(turn))) / 2,
      length * breadth * Math.sin(turn) * Math.abs(Math.sin(turn)),
    ];
    this.polygon(placed(outline(32, edge), x, y, angle), color);
  }

  toPng() {
    const { width, height } = this;
    const samples = this.#samples;
    const stride = width * oversampling * 3;
    const pixels = Buffer.alloc(width * height * 3);
    for (let y = 0, out = 0; y < height; y++)
      for (let x = 0; x < width; x++)
        for (let channel = 0; channel < 3; channel++) {
          const at = oversampling * (y * stride + x * 3) + channel;
          pixels[out++] = (samples[at] + samples[at + 3] + samples[at + stride] + samples[at + stride + 3]) >> 2;
        }
    return encodePng(width, height, pixels);
  }

  #fillRow(corners, row, paint) {
    const columns = this.width * oversampling;
    const y = row + 0.5;
    const crossings = [];
    corners.forEach(([x1, y1], index) => {
      const [x2, y2] = corners[(index + 1) % corners.length];
      if (y1 <= y !== y2 <= y) crossings.push(Math.round(x1 + ((y - y1) * (x2 - x1)) / (y2 - y1)));
    });
    crossings.sort((a, b) => a - b);
    for (let index = 0; index < crossings.length; index += 2) {
      const [from, to] = [Math.max(crossings[index], 0), Math.min(crossings[index + 1], columns)];
      if (from < to) this.#samples.fill(paint, (row * columns + from) * 3, (row * columns + to) * 3);
    }
  }
}
