// What the details page does with the fields that the assistant suggests.
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/text/ColorUtils.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "records/tasks/AssistantOperations.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

// Accepts the colour with or without the leading sign: "ff8800" becomes "#ff8800". What cannot be
// parsed gives a middle grey.
QColor SuggestedColor(const QString& hex)
{
    return ColorUtils::ParseHtmlColor(hex.startsWith('#') ? hex : '#' + hex).value_or(QColor::fromRgbF(0.5, 0.5, 0.5));
}

} // namespace

void TaskDetailsPage::AISuggestionButtonClicked() const
{
    NotifyInfo("Feature in Progress", "This feature is coming soon.");
}

void TaskDetailsPage::ApplyGeneratedFields(const GenerateTaskFieldsResponse& fields)
{
    HideLoading();
    // Empty suggestions leave their fields as they are.
    if (!fields.Description.isEmpty()) {
        description->Input()->SetText(fields.Description);
        description->Commit();
    }
    ApplyGeneratedPriority(fields.Priority);
    if (!fields.Steps.empty())
        ApplyGeneratedSteps(fields.Steps);
    if (!fields.Labels.empty())
        ApplyGeneratedLabels(fields.Labels);
    NotifyPositive("AI Suggestion", "Task fields updated based on title.");
}

void TaskDetailsPage::ApplyGeneratedPriority(const QString& name)
{
    // An unknown name changes nothing, neither in the editor nor in the stored task.
    const auto priority = Engine::EnumFromName<TaskPriority>(name.toLower());
    if (!priority)
        return;
    const quint64 taskId = GetSelectedTaskID();
    priorityManager->Initialize(*priority, taskId);
    // Id 0 means there is no stored task to update, so the suggestion stays in the editor.
    if (taskId != 0)
        Bus().TaskEvents.UpdateTask.Raise(taskId, {.Priority = name.toLower(), .UpdateMask = {"Priority"}});
}

// A new task takes the steps straight into the editor. For a stored one the editor is left until
// HandleStepsReplaced brings the steps that replaced the old ones.
void TaskDetailsPage::ApplyGeneratedSteps(const std::vector<TaskStepData>& steps)
{
    if (IsNewTask)
        stepManager->Initialize(GetSelectedTaskID(), true, steps, &inputFieldValidationForm);
    else
        Bus().TaskEvents.ReplaceAllTaskStepsRequest.Raise(GetSelectedTaskID(), stepManager->CreatedSteps(), steps);
}

/// The suggested labels join those that the task has, so that the chips show what the backend holds.
void TaskDetailsPage::ApplyGeneratedLabels(const std::vector<LabelData>& labels)
{
    pendingAILabels.clear();
    for (const auto& suggested : labels) {
        const auto& known = Data().OrganizationRelatedData.Labels.Items;
        const auto match = std::ranges::find_if(known, [&](const LabelData& label) {
            return label.Name.compare(suggested.Name, Qt::CaseInsensitive) == 0;
        });
        const QString key = suggested.Name.toLower();
        // Repeats are dropped regardless of case: "Urgent" and "urgent" ask for one new label.
        if (key.isEmpty() || pendingAILabels.contains(key))
            continue;
        if (match != known.end()) {
            labelManager->AddLabel(*match);
        } else {
            // Noted before the request is raised, so HandleLabelCreated recognizes the label even
            // if the answer comes within Raise.
            pendingAILabels.insert(key);
            Bus().TaskEvents.CreateTaskLabel.Raise(suggested.Name, SuggestedColor(suggested.HexColor));
        }
    }
}

void TaskDetailsPage::HandleLabelCreated(const LabelData& label)
{
    // Removing the name is also the test: a label created for another reason is not pending and is
    // not added, and a second event for the same name does nothing.
    if (pendingAILabels.remove(label.Name.toLower()))
        labelManager->AddLabel(label);
}

void TaskDetailsPage::HandleStepsReplaced(quint64 taskId, const std::vector<TaskStepData>& steps)
{
    // The user may have opened another task while the steps were being replaced.
    if (taskId != GetSelectedTaskID())
        return;
    // The record is updated along with the editor, so that filling the page from it again shows
    // the same steps.
    if (currentTaskData)
        currentTaskData->Steps = steps;
    stepManager->Initialize(taskId, false, steps, &inputFieldValidationForm);
}

} // namespace Tillora
