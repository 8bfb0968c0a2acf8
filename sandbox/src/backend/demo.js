// What the app's GraphQL demo pages ask for.
import { setTimeout as delay } from 'node:timers/promises';
import { notFound } from '../graphql/errors.js';
import { isoTime, now } from '../support/time.js';

export const capsuleId = 'c0ffee00c0ffee00c0ffee00';

const messages = ['The vents are opening.', 'Irrigation has started.', 'Irrigation has finished.'];
const messageIntervalMs = 200;

export default {
  Query: {
    capsule({ id }) {
      if (id !== capsuleId) throw notFound(`There is no capsule ${id}.`);
      return { type: 'Seed Pod 2', status: 'active' };
    },

    launchLatest: (args, { storage }) => ({
      mission_name: 'Harvest Moon',
      launch_date_utc: '2024-09-18T02:34:00.000Z',
      rocket: { rocket_name: 'Beanstalk' },
      links: { video_link: storage.url('seed/walkthrough.mp4') },
    }),
  },

  Subscription: {
    async *onMessageReceived() {
      for (const [index, content] of messages.entries()) {
        await delay(messageIntervalMs);
        yield { id: index + 1, content, timestamp: isoTime(now()) };
      }
    },
  },
};
