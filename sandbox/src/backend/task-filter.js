import { now } from '../support/time.js';
import { is, isAmong, mentions } from './lists.js';
import { categoryOf } from './statuses.js';

const prioritiesByUrgency = ['lowest', 'low', 'medium', 'high', 'critical'];

export const taskSortKeys = {
  title: (task) => task.title.toLowerCase(),
  priority: (task) => prioritiesByUrgency.indexOf(task.priority),
  due_date: (task) => task.dueTime,
};

export const isFinished = (task, context) => ['done', 'closed'].includes(categoryOf(task, context));
export const isOverdue = (task, context) => task.dueTime != null && task.dueTime < now() && !isFinished(task, context);

function overlaps({ startTime, dueTime }, { fromTime, toTime }) {
  if (fromTime == null && toTime == null) return true;
  if (startTime == null && dueTime == null) return false;
  return (startTime ?? dueTime) <= (toTime ?? Infinity) && (dueTime ?? startTime) >= (fromTime ?? 0);
}

/** The organization's tasks that pass a `TasksFilter`, unordered. */
export function matchingTasks(filter, context) {
  const archived = { active: false, archived: true, all: null }[filter.archiveInclusion ?? 'active'];
  return context
    .rows('tasks')
    .filter(
      (task) =>
        is(archived, task.archived) &&
        is(filter.projectID, task.projectID) &&
        is(filter.reporterID, task.reporterID) &&
        is(filter.isOverdue, isOverdue(task, context)) &&
        (is(filter.assigneeID, task.assigneeID) || (filter.includeUnassigned && !task.assigneeID)) &&
        isAmong(filter.types, task.type) &&
        isAmong(filter.statusNames, task.statusName) &&
        isAmong(filter.priorities, task.priority) &&
        (!filter.labels?.length || filter.labels.some((id) => task.labelIds.includes(id))) &&
        mentions(filter.query, task.title, task.description) &&
        overlaps(task, filter),
    );
}
