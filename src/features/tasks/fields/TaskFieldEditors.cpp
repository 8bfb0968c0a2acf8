/*
 * Carries a picker's choice to the shown text and on to an update of the task, by steps that four
 * editors share. An editor stores the choice in its own member; TakePick then compares its key
 * with the one shown, refreshes the text and tells whether to save. Save raises the update for the
 * task id that Load kept. Each picker is given its list and the current value whenever it opens.
 */
#include "features/tasks/fields/TaskFieldEditors.h"

#include "core/EventBus.h"
#include "core/settings/PriorityUtility.h"

namespace Tillora {
void TaskFieldEditor::Clear()
{
    Forget();
    Load(0);
    // Load raises this flag, so it is lowered last; from then on picks are ignored until the next
    // Initialize.
    isInitialized = false;
}

void TaskFieldEditor::Load(quint64 taskId)
{
    parentTaskId = taskId;
    isInitialized = true;
    Show();
    // Taken after Show has refreshed the key, so ShowsPick is false until a pick changes it.
    givenKey = key;
}

bool TaskFieldEditor::TakePick()
{
    // Compared before Show overwrites the key. With "7" shown, picking "7" again gives false and
    // picking "9" gives true, provided the task id is not 0; the text is refreshed in each case.
    const bool differs = key != Key();
    Show();
    return differs && parentTaskId != 0;
}

void TaskFieldEditor::Save(const UpdateTaskPayloadInput& payload) const
{
    Bus().TaskEvents.UpdateTask.Raise(parentTaskId, payload);
}

void TaskFieldEditor::Show()
{
    key = Key();
    valueText = Text();
    emit changed();
}

void AssigneeManagerUI::OnEnable()
{
    Listen(listViewManager->OnDataSelected, &AssigneeManagerUI::Pick);
    Listen(listViewManager->OnListViewOpened, [this] {
        // The list pointer is null until Initialize has run, and this flag keeps it from being
        // dereferenced before then.
        if (isInitialized)
            listViewManager->Initialize(*allAvailableMembers, currentAssignee);
    });
}

void AssigneeManagerUI::Initialize(const std::vector<Member>& allMembers, std::optional<Member> initial, quint64 taskId)
{
    // Only the address is kept, so the vector must live as long as this editor may open its
    // picker.
    allAvailableMembers = &allMembers;
    currentAssignee = std::move(initial);
    Load(taskId);
}

void AssigneeManagerUI::Pick(const std::optional<Member>& member)
{
    if (!isInitialized)
        return;
    // Stored before TakePick, which reads the new value through Key and Text.
    currentAssignee = member;
    if (!TakePick())
        return;
    // Picking nobody leaves the key empty; the mask names the field all the same, so the update
    // still concerns the assignee.
    Save({.AssigneeID = Engine::NonEmpty(Key()), .UpdateMask = {"AssigneeID"}});
}

QString AssigneeManagerUI::Text() const
{
    return currentAssignee ? currentAssignee->FirstName + ' ' + currentAssignee->LastName : QString("Select Assignee");
}

void StatusManagerUI::OnEnable()
{
    Listen(listViewManager->OnDataSelected, &StatusManagerUI::Pick);
    Listen(listViewManager->OnListViewOpened, [this] {
        if (isInitialized)
            listViewManager->Initialize(*allAvailableStatuses, currentStatus);
    });
}

void StatusManagerUI::Initialize(const std::vector<TaskStatusData>& allStatuses, std::optional<TaskStatusData> initial,
                                 quint64 taskId)
{
    allAvailableStatuses = &allStatuses;
    currentStatus = std::move(initial);
    Load(taskId);
}

void StatusManagerUI::Pick(const std::optional<TaskStatusData>& status)
{
    if (!isInitialized)
        return;
    currentStatus = status;
    if (!TakePick())
        return;
    // A status goes by its name, which is both its key and its text.
    Save({.StatusName = Engine::NonEmpty(Key()), .UpdateMask = {"StatusName"}});
}

void FacilityManagerUI::OnEnable()
{
    Listen(listViewManager->OnDataSelected, &FacilityManagerUI::Pick);
    Listen(listViewManager->OnListViewOpened, [this] {
        if (isInitialized)
            listViewManager->Initialize(*allAvailableFacilities, currentFacility);
    });
}

void FacilityManagerUI::Initialize(const std::vector<ProjectData>& allFacilities, std::optional<ProjectData> initial,
                                   quint64 taskId)
{
    allAvailableFacilities = &allFacilities;
    currentFacility = std::move(initial);
    Load(taskId);
}

void FacilityManagerUI::Pick(const std::optional<ProjectData>& facility)
{
    if (!isInitialized)
        return;
    currentFacility = facility;
    if (!TakePick())
        return;
    Save({.ProjectID = Engine::NonEmpty(Key()), .UpdateMask = {"ProjectID"}});
}

void PriorityManagerUI::OnEnable()
{
    Listen(listViewManager->OnDataSelected, &PriorityManagerUI::Pick);
    Listen(listViewManager->OnListViewOpened, [this] {
        // The flag is not checked here as in the other editors: the levels come from
        // PriorityUtility, and currentPriority has a value from the start.
        listViewManager->Initialize(PriorityUtility::GetAllPriorityLevelData(),
                                    PriorityUtility::GetPriorityLevelData(currentPriority));
    });
}

void PriorityManagerUI::Initialize(TaskPriority initial, quint64 taskId)
{
    currentPriority = initial;
    Load(taskId);
}

void PriorityManagerUI::Pick(const PriorityLevel& level)
{
    if (!isInitialized)
        return;
    currentPriority = PriorityUtility::GetTaskPriorityFromLevelData(level);
    if (TakePick())
        Save({.Priority = Key(), .UpdateMask = {"Priority"}});
}

QString PriorityManagerUI::PriorityImage() const
{
    return PriorityUtility::GetPrioritySprite(currentPriority);
}

QColor PriorityManagerUI::PriorityColor() const
{
    return PriorityUtility::GetPriorityColor(currentPriority);
}

QString PriorityManagerUI::Key() const
{
    return Engine::EnumName(currentPriority);
}

QString PriorityManagerUI::Text() const
{
    const PriorityLevel level = PriorityUtility::GetPriorityLevelData(currentPriority);
    // A priority without level data is shown by its enum name.
    return level ? level->Name : Key();
}

} // namespace Tillora
