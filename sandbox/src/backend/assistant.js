// No language model: keywords choose a kind of answer, and the caller's data fills it.
import { randomUUID } from 'node:crypto';
import { setTimeout as delay } from 'node:timers/promises';
import { nonBlank } from './input.js';
import { isAmong, ordered } from './lists.js';
import { latestReadingTime, quantities, readingAt } from './readings.js';
import { isFinished, isOverdue, matchingTasks, taskSortKeys } from './task-filter.js';

const chunkIntervalMs = 20;
const counted = (count, noun) => `${count} ${noun}${count === 1 ? '' : 's'}`;

function unfinishedByUrgency(filter, context) {
  const tasks = matchingTasks(filter, context).filter((task) => !isFinished(task, context));
  return ordered(tasks, { orderby: 'priority', order: 'desc' }, taskSortKeys);
}

function sensorLines(context) {
  const line = (device) => {
    const [name] = device.quantities;
    const { unit } = quantities[name];
    const reading = `${readingAt(device, name, latestReadingTime())} ${unit.unitSymbol ?? '°C'}`;
    return `**${device.name || device.type}**: ${name.replaceAll('_', ' ')} ${reading}`;
  };
  return context
    .rows('devices')
    .filter((device) => device.quantities.length > 0)
    .map(line);
}

const facilityLines = (context) =>
  context.rows('projects').map(({ id, name }) => {
    const open = unfinishedByUrgency({ projectID: id }, context);
    return `**${name}**: ${counted(open.length, 'open task')}`;
  });

const taskLines = (context) =>
  unfinishedByUrgency({ assigneeID: context.user.id }, context).map(
    (task) => `**${task.title}** (${task.priority} priority${isOverdue(task, context) ? ', *overdue*' : ''})`,
  );

const topics = [
  { pattern: /sensor|temperature|humid|climate|weather|soil/i, title: 'the latest readings', lines: sensorLines },
  { pattern: /facilit|greenhouse|field|project/i, title: 'your facilities', lines: facilityLines },
  { pattern: /./s, title: 'your open tasks, most urgent first', lines: taskLines },
];

function answer(prompt, context) {
  const { title, lines } = topics.find(({ pattern }) => pattern.test(prompt));
  const sections = context.userOrganizations
    .map(({ id, name }) => [name, lines(context.within(id))])
    .filter(([, items]) => items.length > 0)
    .map(([name, items]) => [`### ${name}`, ...items.map((item) => `- ${item}`)].join('\n'));
  const greeting = `Hello ${context.user.firstName}.`;
  if (sections.length === 0) return `${greeting} I looked for ${title}, and found nothing.`;
  return [`${greeting} Here are ${title}:`, ...sections].join('\n\n');
}

async function* inChunks(text, threadId) {
  for (const response of ['[TOOL_CALL_START] search_farm_data', ...text.match(/(\S+\s*){1,4}/g)]) {
    await delay(chunkIntervalMs);
    yield { response, threadId };
  }
}

const kindsOfWork = [
  {
    pattern: /pest|aphid|mite|mildew|disease/i,
    priority: 'high',
    label: { name: 'Pests', hexColor: '#FF7452' },
    steps: ['Check the undersides of the leaves', 'Mark the affected plants', 'Treat them, and note the dose'],
  },
  {
    pattern: /water|irrigat|drip|pump|leak/i,
    priority: 'high',
    label: { name: 'Irrigation', hexColor: '#4C9AFF' },
    steps: ['Close the supply valve', 'Check the lines and drippers', 'Open the valve and watch the pressure'],
  },
  {
    pattern: /harvest|pick/i,
    priority: 'medium',
    label: { name: 'Harvest', hexColor: '#FFAB00' },
    steps: ['Set out clean crates', 'Pick the ripe fruit', 'Weigh and record the yield'],
  },
  {
    pattern: /./s,
    priority: 'low',
    label: { name: 'Routine', hexColor: '#57D9A3' },
    steps: ['Gather the tools', 'Carry out the work', 'Tidy up and report'],
  },
];

const places = {
  FACILITY_TYPE_GREENHOUSE: 'in the greenhouse',
  FACILITY_TYPE_ANIMAL_FARM: 'in the barn',
  FACILITY_TYPE_OPEN_FIELD: 'in the field',
};

function generateTaskFields({ input }) {
  const title = nonBlank(input.title, 'title').trim();
  const { priority, label, steps } = kindsOfWork.find(({ pattern }) => pattern.test(title));
  const ifAsked = (field, value) => (isAmong(input.fields, `TASK_FIELD_${field}`) ? value : null);
  return {
    description: ifAsked(
      'DESCRIPTION',
      `Work ${places[input.facilityType] ?? 'on site'}: ${title}. Report anything unusual.`,
    ),
    steps: ifAsked(
      'STEPS',
      steps.map((content) => ({ content, isCompleted: false })),
    ),
    labels: ifAsked('LABELS', [label]),
    priority: ifAsked('PRIORITY', priority),
  };
}

function generateSummary({ filter }, context) {
  const ids = unfinishedByUrgency(filter, context).map(({ id }) => id);
  const plan = ids.map((id) => `{{TASK:${id}}}`).join(', then ');
  return {
    taskPriorityOrder: ids,
    taskSummary:
      ids.length > 0 ? `You have ${counted(ids.length, 'open task')}. Start with ${plan}.` : 'You have no open tasks.',
  };
}

export default {
  Query: { generateTaskFields, generateSummary },
  Subscription: {
    chat: ({ prompt: { prompt, threadId } }, context) =>
      inChunks(answer(nonBlank(prompt, 'prompt'), context), threadId || randomUUID()),
  },
};
