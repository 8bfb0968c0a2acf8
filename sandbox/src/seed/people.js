import { greenValley, hillside, jonas, newcomer, owner, priya, riverside, worker } from './ids.js';

export const logins = ['owner', 'worker', 'newcomer'];

export const users = () =>
  [
    [owner, 'owner', 'Olivia', 'Hartley'],
    [worker, 'worker', 'Mateo', 'Reyes'],
    [newcomer, 'newcomer', 'Nora', 'Lindqvist'],
    [priya, 'priya', 'Priya', 'Nair'],
    [jonas, 'jonas', 'Jonas', 'Müller'],
  ].map(([id, username, firstName, lastName], index) => ({
    id,
    number: index + 1,
    username,
    firstName,
    lastName,
    email: `${username}@tillora.example`,
    canSignIn: logins.includes(username),
  }));

export const organizations = () => [
  {
    id: greenValley,
    name: 'Green Valley Farm',
    description: 'Tomatoes under glass, and vegetables in the open.',
    domains: ['greenvalley.example'],
    isPublic: false,
    iconKey: 'seed/farm-icon.png',
    ownerId: owner,
    memberIds: [owner, worker, priya, jonas],
  },
  {
    id: hillside,
    name: 'Hillside Orchard',
    description: 'Twelve hectares of apples and pears.',
    domains: ['hillside.example'],
    isPublic: true,
    ownerId: priya,
    memberIds: [priya, owner],
  },
  {
    id: riverside,
    name: 'Riverside Growers',
    description: 'A cooperative of herb growers, open to all.',
    domains: ['riverside.example'],
    isPublic: true,
    ownerId: jonas,
    memberIds: [jonas],
  },
];
