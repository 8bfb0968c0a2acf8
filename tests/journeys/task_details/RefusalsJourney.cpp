/*
 * Compares what the task page shows, what the shared data holds and what the list card says before
 * and after an edit that the backend refuses or answers late. One table of edits drives three
 * parameterized suites: each entry knows how to make its edit and how to read its field back, so
 * the test bodies stay the same for all fields. Further tests cover ticks in the open label
 * picker, a status answered after switching organizations, and steps whose deletion stops partway.
 * Faults have to be added before the edit they are meant for.
 */
#include "DetailsJourney.h"
#include "core/DataManager.h"
#include "engine/json/Json.h"
#include "features/tasks/dashboard/TaskCards.h"
#include "features/tasks/dashboard/TaskDashBoardPage.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "features/tasks/labels/ChipCards.h"
#include "records/tasks/AssistantOperations.h"

namespace Testing {
namespace {

using namespace Tillora;

const TaskDetailsData& Held()
{
    return Data().TaskRelatedData.TaskDetails;
}

TaskDetailsPage* Page()
{
    return Journey::Find<TaskDetailsPage>();
}

/// What a field of the details page shows.
template<class Editor>
QString ShownBy()
{
    return Journey::Find<Editor>()->valueText;
}

// Reads the editor through the page's Qt property of that name, so `field` has to match a declared
// property: "title" or "description" here.
QString ShownText(const char* field)
{
    return Page()->property(field).value<EditedText*>()->Input()->Text();
}

// Joins both dates and the text for a missing end, so that a change in any of the three makes the
// result differ.
QString ShownDates()
{
    const auto* calendar = Journey::Find<TaskDatesEditor>()->calendar.Get();
    return calendar->startDateText + " - " + calendar->endDateText + " / " + calendar->noEndDateText;
}

// The ids in the order of the chips, such as "6" for Climate alone. A chip added, removed or moved
// changes the text.
QString ShownLabels()
{
    QStringList ids;
    for (const auto* chip : Journey::Find<LabelManagerUI>()->Cards()->All<LabelsCardLogic>())
        ids << QString::number(chip->labelId);
    return ids.join(',');
}

/// What the all-task list's card of a task shows.
QString ListCard(quint64 taskId)
{
    const auto* card = Journey::Find<TaskDashBoardPage>()->AllCards()->Find<AllTaskCardLogic>(
        [taskId](const AllTaskCardLogic& shown) { return shown.taskId == taskId; });
    // The order matters to the callers, which cut the text at " | ": section 0 is the title and
    // section 1 the status.
    return QStringList{card->Title(), card->Status(), card->SetAssignee(), card->SetFormatedDueDate(),
                       card->SetPrioritySprite()}
        .join(" | ");
}

/// An edit of one field, which the backend refuses.
struct Refusal {
    const char* name;
    // The request that carries this edit, and so the one the fault is set on: labels have their
    // own, the other fields share "UpdateTask".
    const char* operation;
    std::function<void(DetailsJourney&)> edit;
    // Reads the field anew at each call. The tests compare its results with each other, not with a
    // fixed text.
    std::function<QString()> shown;
    /// A title is followed by a description; everything else by a title.
    bool isTitle = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class RefusedEdits : public DetailsJourney, public testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override
    {
        DetailsJourney::SetUp();
        OpenTasks();
    }

    // Takes the fault by value, because the operation is filled in from the refusal; the callers
    // give only the kind of error.
    void RefuseAndSaveLater(const Refusal& refusal, Sandbox::Fault fault);
};

/// The backend refuses the task itself, also with a renewed token, to a user who is still a member.
class EditsRefusedToAMember : public RefusedEdits {};

TEST_P(RefusedEdits, LeaveTheTaskAsStoredThroughALaterSave)
{
    RefuseAndSaveLater(GetParam(), {.error = "No"});
}

TEST_P(EditsRefusedToAMember, AreToldAndLeaveTheTaskAsStored)
{
    // Two refusals, because the request is sent again with a renewed token: with one, the second
    // attempt would go through and the edit would be saved.
    RefuseAndSaveLater(GetParam(), {.count = 2, .error = "Not for you", .errorCode = "Forbidden"});
}

void RefusedEdits::RefuseAndSaveLater(const Refusal& refusal, Sandbox::Fault fault)
{
    OpenTask(108);
    const QString card = ListCard(108);
    const QString shown = refusal.shown();
    // A full copy from before the edit. It gets only the later save's text, so comparing it with
    // the held task as JSON reveals a refused value left in any written field.
    TaskDetailsData expected = Held();

    fault.operation = refusal.operation;
    sandbox.AddFault(fault);
    refusal.edit(*this);
    SeeToast("Request Error");
    EXPECT_EQ(refusal.shown(), shown);

    const QString saved = "Saved after a refusal";
    // The later save goes through another field than the refused one. Saving the same field would
    // overwrite a leftover of the refused edit and hide it.
    if (refusal.isTitle) {
        Fill("Description", saved);
        expected.Description = saved;
    } else {
        Fill("Task title", saved);
        expected.Title = saved;
    }
    WaitUntil("the save", [&] { return Held().Title == expected.Title && Held().Description == expected.Description; });
    EXPECT_EQ(QString(Engine::Json::Write(Held())), QString(Engine::Json::Write(expected)));
    EXPECT_EQ(refusal.shown(), shown);
    // The card shows no description, so after a refused title it stays as it was. Otherwise only
    // its first section changes: "Review the climate settings | In Progress | ..." becomes "Saved
    // after a refusal | In Progress | ...".
    EXPECT_EQ(ListCard(108), refusal.isTitle ? card : QString(card).replace(card.section(" | ", 0, 0), saved));

    // Opening the task again shows that the refused value does not come back with the next visit
    // either.
    Tap("Back");
    OpenTask(108);
    EXPECT_EQ(refusal.shown(), shown);
}

// The order counts: the member suite below picks Status and Labels by their positions, 0 and 5. A
// new entry belongs at the end, or those positions have to follow.
const Refusal Edits[] = {
    Refusal{"Status", "UpdateTask", [](auto& journey) { journey.Pick("Status", "Done"); }, ShownBy<StatusManagerUI>},
    Refusal{"Assignee", "UpdateTask", [](auto& journey) { journey.Pick("Assignee", "Priya Nair"); },
            ShownBy<AssigneeManagerUI>},
    Refusal{"Facility", "UpdateTask", [](auto& journey) { journey.Pick("Facility", "North Field"); },
            ShownBy<FacilityManagerUI>},
    Refusal{"Priority", "UpdateTask", [](auto& journey) { journey.Pick("Priority", "Critical"); },
            ShownBy<PriorityManagerUI>},
    Refusal{"Dates", "UpdateTask",
            [](DetailsJourney& journey) {
                journey.Tap("Dates");
                journey.Tap(DetailsJourney::Day(10));
                journey.Tap(DetailsJourney::Day(12));
            },
            ShownDates},
    Refusal{"Labels", "AssignTaskLabel",
            [](auto& journey) {
                journey.Tap("Edit labels");
                journey.Tap("Safety");
                journey.Tap("Close");
                // The picker has to be gone before the chips are read or another field is tapped.
                journey.SeeNo("Close");
            },
            ShownLabels},
    Refusal{"Title", "UpdateTask", [](auto& journey) { journey.Fill("Task title", "A refused title"); },
            [] { return ShownText("title"); }, true},
    Refusal{"Description", "UpdateTask", [](auto& journey) { journey.Fill("Description", "A refused text"); },
            [] { return ShownText("description"); }}};

// The names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(EveryEditor, RefusedEdits, testing::ValuesIn(Edits),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(StatusAndLabels, EditsRefusedToAMember, testing::Values(Edits[0], Edits[5]),
                         [](const auto& info) { return std::string(info.param.name); });

/// The same edits, saved while the user has gone back and opened the task again.
class EditsAnsweredAfterReopening : public RefusedEdits {};

TEST_P(EditsAnsweredAfterReopening, ShowWhatWasSavedAndSendNothingMore)
{
    const Refusal& edit = GetParam();
    OpenTask(108);
    const QString loaded = edit.shown();
    sandbox.AddFault({.operation = edit.operation, .hold = true});
    edit.edit(*this);
    WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
    const QString edited = edit.shown();
    // Without a visible change the waits below would mean nothing: "as loaded" and "as saved"
    // could not be told apart.
    ASSERT_NE(edited, loaded);

    Tap("Back");
    OpenTask(108);
    WaitUntilLoaded();
    // The held edit has not reached the backend yet, so the reopened page first shows the old
    // value. Only then is the answer released, which has to change a page that did not send the
    // request.
    WaitUntil("the task as loaded", [&] { return edit.shown() == loaded; });
    sandbox.Release();
    WaitUntil("the saved edit on the page", [&] { return edit.shown() != loaded; });
    const QString saved = edit.shown();

    // The trackers agree with the fields, so a visit to one of them sends nothing.
    const bool description = std::string_view(edit.name) == "Description";
    // Read here because the number differs: a label edit goes out as "AssignTaskLabel" and adds
    // nothing to this count.
    const std::size_t sent = CountOf("UpdateTask");
    // Visits one field without typing, then edits the other. A tracker still holding the old text
    // would send its field on leaving, and the next update would carry a mask other than the one
    // expected.
    Tap(description ? "Description" : "Task title");
    Fill(description ? "Task title" : "Description", "Saved after the late answer");
    const auto input = WaitForRequest("UpdateTask", sent + 1).variables["input"];
    EXPECT_EQ(input["updateMask"].Serialize(Engine::Json::Layout::Compact),
              description ? R"(["Title"])" : R"(["Description"])");

    Tap("Back");
    OpenTask(108);
    WaitUntilLoaded();
    WaitUntil("the task as saved", [&] { return edit.shown() == saved; });
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditsAnsweredAfterReopening, testing::ValuesIn(Edits),
                         [](const auto& info) { return std::string(info.param.name); });

/// The labels that the open task's picker shows as chosen.
QStringList Ticked()
{
    auto* picker = Journey::Find<LabelManagerUI>()->property("labelsListViewManager").value<ListViewManager*>();
    QStringList names;
    // A row counts as chosen with either mark, toggled or outline. The names are sorted, so the
    // order of the rows does not matter.
    for (const auto& row : picker->ListView()->All()) {
        if (row->Entry().toggled || row->Entry().outline)
            names << row->Entry().text;
    }
    names.sort();
    return names;
}

using RefusedLabelTicks = DetailsJourney;

// A refused tick or untick shows as undone in the open picker too, so that the next tap sends only its own label.
TEST_F(RefusedLabelTicks, GoBackInTheOpenPickerAndAreNotSentAgain)
{
    OpenTasks();
    OpenTask(108);
    Tap("Edit labels");
    See("Close");
    ASSERT_EQ(Ticked(), QStringList{"Climate"});

    sandbox.AddFault({.operation = "AssignTaskLabel", .error = "No"});
    Tap("Pests");
    SeeToast("Request Error");
    EXPECT_EQ(Ticked(), QStringList{"Climate"});
    // If the refused "Pests" were still ticked inside the picker, this tap could send it along.
    // The second request has to carry Harvest's id, 3.
    Tap("Harvest");
    EXPECT_EQ(WaitForRequest("AssignTaskLabel", 2).Variable("input.labelID"), "3");
    WaitUntil("Harvest to be kept", [] { return Held().Labels.size() == 2; });

    sandbox.AddFault({.operation = "RemoveLabelFromTask", .error = "No"});
    Tap("Climate");
    SeeToast("Request Error");
    // The mirror image: a refused untick has to leave Climate ticked, and the next untick must
    // concern Harvest alone.
    EXPECT_EQ(Ticked(), QStringList({"Climate", "Harvest"}));
    Tap("Harvest");
    EXPECT_EQ(WaitForRequest("RemoveLabelFromTask", 2).Variable("input.labelID"), "3");
    WaitUntil("Harvest to be taken off", [] { return Held().Labels.size() == 1; });
    EXPECT_EQ(Ticked(), QStringList{"Climate"});
    Screenshot("labels-refused-tick");

    Tap("Close");
    SeeNo("Close");
    EXPECT_EQ(ShownLabels(), "6");
    // Two of each: one refused and one that went through. Closing the picker sends nothing more.
    EXPECT_EQ(CountOf("AssignTaskLabel"), 2u);
    EXPECT_EQ(CountOf("RemoveLabelFromTask"), 2u);
}

using AnsweredAfterASwitch = DetailsJourney;

TEST_F(AnsweredAfterASwitch, TheTaskOpenedAgainShowsTheSavedStatusAndPicksFromIt)
{
    OpenTasks();
    OpenTask(108);
    sandbox.AddFault({.operation = "UpdateTask", .hold = true});
    Pick("Status", "Done");
    WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
    // Switching away and back loads the organization anew, while the status change from before is
    // still held.
    SwitchOrganization("Hillside Orchard");
    SwitchOrganization("Green Valley Farm");
    OpenTask(108);
    WaitUntilLoaded();
    WaitUntil("the status as loaded", [] { return ShownBy<StatusManagerUI>() == "In Progress"; });

    sandbox.Release();
    WaitUntil("the saved status", [] { return ShownBy<StatusManagerUI>() == "Done"; });
    EXPECT_EQ(ListCard(108).section(" | ", 1, 1), "Done");
    // "In Progress" is what this page loaded, but "Done" is what is stored by now. The pick has to
    // be measured against the stored status, or it would be dropped as no change.
    Pick("Status", "In Progress");
    EXPECT_EQ(WaitForRequest("UpdateTask", 2).Variable("input.statusName"), "In Progress");
}

/// Replacing the steps with suggested ones, where the backend refuses to delete one of the old.
struct RefusedDeletion {
    const char* name;
    /// The deletions that go through before the refusal.
    int deleted;
    Sandbox::Fault refusal;
};

void PrintTo(const RefusedDeletion& deletion, std::ostream* out)
{
    *out << deletion.name;
}

class RefusedStepDeletion : public DetailsJourney, public testing::WithParamInterface<RefusedDeletion> {};

// Contents in the order shown, which lets the test drop the deleted ones from the front.
std::vector<QString> ShownSteps()
{
    std::vector<QString> contents;
    for (const auto& step : Journey::Find<StepManagerUI>()->CreatedSteps())
        contents.push_back(step.Content);
    return contents;
}

TEST_P(RefusedStepDeletion, IsReportedAndTheKeptStepsShow)
{
    const RefusedDeletion& deletion = GetParam();
    OpenTasks();
    OpenTask(104);
    std::vector<QString> kept = ShownSteps();
    ASSERT_EQ(kept.size(), 3u);
    // Steps are deleted from the first on. With one deletion before the refusal, two of the three
    // are kept and the page reads "0 of 2 done".
    kept.erase(kept.begin(), kept.begin() + deletion.deleted);

    // This fault only delays, by 1 ms, and takes up the deletions that are to succeed. The refusal
    // queued after it therefore meets the next one.
    if (deletion.deleted > 0)
        sandbox.AddFault({.operation = "DeleteTaskStep", .count = deletion.deleted, .delayMs = 1});
    sandbox.AddFault(deletion.refusal);
    Bus().TaskEvents.OnAIGeneratedTaskFieldsRetrieved.Raise({.Steps = {{.Content = "Read the log"}}});
    EXPECT_EQ(SeeToast("Request Error"), "Failed to delete existing steps");
    See(QString("0 of %1 done").arg(kept.size()));
    EXPECT_EQ(ShownSteps(), kept);
    // A refusal with a renewed token has been sent twice.
    EXPECT_EQ(CountOf("DeleteTaskStep"), std::size_t(deletion.deleted + deletion.refusal.count));
    // No suggested step may be created once a deletion has failed, or old and new steps would
    // stand mixed in the task.
    EXPECT_EQ(CountOf("CreateTaskStep"), 0u);

    Tap("Back");
    OpenTask(104);
    EXPECT_EQ(ShownSteps(), kept);
}

// The last case has no error at all: the answer arrives as data, but says false, and has to be
// treated as a refusal too.
INSTANTIATE_TEST_SUITE_P(
    AtAnyStep, RefusedStepDeletion,
    testing::Values(RefusedDeletion{"TheFirst", 0, {.operation = "DeleteTaskStep", .error = "No"}},
                    RefusedDeletion{
                        "TheFirstToAMember",
                        0,
                        {.operation = "DeleteTaskStep", .count = 2, .error = "Not for you", .errorCode = "Forbidden"}},
                    RefusedDeletion{"TheSecondAnsweredFalse",
                                    1,
                                    {.operation = "DeleteTaskStep", .body = R"({"data":{"deleteTaskStep":false}})"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
