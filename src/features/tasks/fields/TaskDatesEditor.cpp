/*
 * Moves a task's dates into the calendar and back out as one update. Initialize fills the calendar
 * while the task id is 0, which makes the handlers ignore its reports; after that a report marks a
 * pick, and closing the calendar sends both dates if a tracked text differs. Dates from the
 * backend replace the shown ones only while the calendar is closed and no other dates have been
 * picked.
 */
#include "features/tasks/fields/TaskDatesEditor.h"

#include "core/EventBus.h"
#include "core/text/TimeUtils.h"
#include "records/tasks/TaskData.h"

#include <QLocale>

namespace Tillora {

void TaskDatesEditor::OnEnable()
{
    Listen(calendar->OnFinalDatesSet, &TaskDatesEditor::HandleDatesSet);
    Listen(calendar->OnCalendarClosed, &TaskDatesEditor::HandleCalendarClosed);
}

void TaskDatesEditor::Initialize(const TaskData& task)
{
    // The calendar reports dates that are set from here too, and those are no edit.
    Clear();
    calendar->CloseCalendar();
    const OptionalDate due = TimeUtils::UnixTimestampToDateTime(task.DueTime);
    calendar->SetCalendarSelection(TimeUtils::UnixTimestampToDateTime(task.StartTime), due);
    ShowLoneDueDate(due);
    parentTaskId = task.Id;
    // Read back from the calendar, not taken from the task: for a task with only a due date the
    // calendar holds neither date, and later comparisons are made with what it holds.
    given = Picked();
}

/// The calendar holds no end without a start, so such a due date stands in for the placeholder.
void TaskDatesEditor::ShowLoneDueDate(const OptionalDate& due)
{
    // The calendar's own placeholder is kept before a date first replaces it; read later, that
    // date could be taken for the placeholder.
    if (endPlaceholder.isEmpty())
        endPlaceholder = calendar->noEndDateText;
    calendar->noEndDateText = due ? QLocale().toString(*due, calendar->dateFormat) : endPlaceholder;
    calendar->SetSelectionMode(false);
}

void TaskDatesEditor::HandleDatesSet()
{
    if (parentTaskId == 0)
        return;
    ShowLoneDueDate({});
    startTracker->HandleValueChanged(calendar->startDateText);
    endTracker->HandleValueChanged(calendar->endDateText);
    picked = true;
}

void TaskDatesEditor::HandleCalendarClosed()
{
    // The exchange stands first so that picked is cleared at each close, even at one that sends
    // nothing.
    if (!std::exchange(picked, false) || parentTaskId == 0 || !(startTracker->IsDirty || endTracker->IsDirty))
        return;

    const auto [start, due] = Picked();
    // What the backend has is unknown until it answers: whatever is picked next is sent.
    startTracker->initialValue.clear();
    // The mask names both fields even when one of the dates is absent.
    Bus().TaskEvents.UpdateTask.Raise(parentTaskId,
                                      {.StartTime = start, .DueTime = due, .UpdateMask = {"StartTime", "DueTime"}});
}

void TaskDatesEditor::ShowStored(const TaskData& stored, const UpdateTaskPayloadInput& refused)
{
    if (calendar->calendarPanelObject->IsActive() || Picked() != std::pair(refused.StartTime, refused.DueTime))
        return;
    ShowAsSaved(stored);
}

void TaskDatesEditor::TakeSaved(const TaskData& stored)
{
    const Dates shown = Picked();
    // With (10, 20) given, stored dates replace a calendar that still shows (10, 20). Once the
    // user has picked (10, 30), they are taken only if they are (10, 30) as well.
    if (stored.Id != parentTaskId || calendar->calendarPanelObject->IsActive()
        || (shown != given && shown != std::pair(stored.StartTime, stored.DueTime)))
        return;
    ShowAsSaved(stored);
}

void TaskDatesEditor::ShowAsSaved(const TaskData& stored)
{
    Initialize(stored);
    startTracker->ResetDirtyState();
    endTracker->ResetDirtyState();
}

TaskDatesEditor::Dates TaskDatesEditor::Picked() const
{
    return {TimeUtils::DateTimeToUnixTimestamp(calendar->GetCurrentStartDate()),
            TimeUtils::DateTimeToUnixTimestamp(calendar->GetCurrentEndDate())};
}

} // namespace Tillora
