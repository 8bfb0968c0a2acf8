/*
 * Turns picks into the store's task filters and shows those filters as texts, calendar days and
 * chips. Each callback writes its choice to the store and calls ShowChoices, which derives the
 * display from there again. Opening and clearing the page load the calendars as well. Only Apply
 * raises a request, after which the page fades out.
 */
#include "features/tasks/filter/TaskFilterPage.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/text/Days.h"
#include "features/tasks/filter/AllTasksFilter.h"
#include "features/tasks/labels/ChipCards.h"

namespace Tillora {
namespace {

TaskFilters& Filters()
{
    // A reference into the store, so writing through it changes the kept filters at once.
    return Data().TaskRelatedData.TaskFilters;
}

std::optional<Member> ChosenAssignee()
{
    return Filters().Assignee ? std::optional(Filters().Assignee->ToMember()) : std::nullopt;
}

std::optional<ProjectData> ChosenFacility()
{
    // The filters keep only an id, so the facility is looked up each time; no id, or one that is
    // not in the list, gives nullopt.
    for (const ProjectData& facility : Data().OrganizationRelatedData.Projects) {
        if (facility.Id == Filters().ProjectID)
            return facility;
    }
    return std::nullopt;
}

/// The calendar's pick, at whatever hour of it, is a day of the calendar's.
std::optional<QDate> PickedDay(const OptionalDate& date)
{
    return date && date->isValid() ? std::optional(Days::Of(*date)) : std::nullopt;
}

/// A kept day, shown as that day in the phone's zone of now.
OptionalDate ShownDay(const std::optional<QDate>& day)
{
    return day ? OptionalDate(Days::Start(*day)) : std::nullopt;
}

/// Brings a row of chips in line with `records`. Chips that stay are left alone, so only new ones fade in.
template<class Record, class Key, class Chip, class KeyOf>
void UpdateFilterCards(const std::vector<Record>& records, std::map<Key, Ref<Chip>>& existing,
                       Engine::CardModel& container, KeyOf keyOf)
{
    // With chips for B and C and records A and B, C's chip leaves both the container and the map,
    // B's is untouched, and A gets a new one in the loop below.
    std::erase_if(existing, [&](const auto& entry) {
        const bool dropped = std::ranges::find(records, entry.first, keyOf) == records.end();
        if (dropped)
            container.Remove(entry.second);
        return dropped;
    });
    for (const Record& record : records) {
        // The subscript inserts an empty entry for a new key, and the reference lets the new chip
        // fill it. A key that occurs twice in the records still gets one chip.
        if (auto& chip = existing[std::invoke(keyOf, record)]; !chip) {
            chip = container.Add<Chip>();
            // A priority level is a handle to its data and is dereferenced for Setup, while a
            // label is passed as it is.
            if constexpr (std::is_same_v<Record, PriorityLevel>)
                chip->Setup(*record);
            else
                chip->Setup(record);
        }
    }
}

} // namespace

bool TaskFilterPage::HasChoices(const TaskFilters& filters)
{
    // An empty project id counts as no choice, just like an absent one.
    return filters.Assignee || !filters.ProjectID.value_or(QString()).isEmpty() || filters.StartDate || filters.EndDate
        || !filters.Labels.empty() || !filters.Priorities.empty();
}

void TaskFilterPage::OnEnable()
{
    ListenToPickers();
    // Both are single-date calendars, which report their one date as the start.
    Listen(calendarStartDateUIManager->OnFinalStartDateSet, [this](const OptionalDate& date) {
        Filters().StartDate = PickedDay(date);
        ShowChoices();
    });
    Listen(calendarEndDateUIManager->OnFinalStartDateSet, [this](const OptionalDate& date) {
        Filters().EndDate = PickedDay(date);
        ShowChoices();
    });
}

void TaskFilterPage::ListenToPickers()
{
    // The callbacks below capture this by reference and run after the function has returned. That
    // works because it refers to the store's own object; a local copy would be gone by then.
    const auto& organization = Data().OrganizationRelatedData;

    Listen(assigneeListViewManager->OnListViewOpened,
           [&] { assigneeListViewManager->Initialize(organization.Members, ChosenAssignee()); });
    Listen(assigneeListViewManager->OnDataSelected, [this](const std::optional<Member>& member) {
        Filters().Assignee = member ? std::optional(member->ToUser()) : std::nullopt;
        ShowChoices();
    });

    Listen(facilityListViewManager->OnListViewOpened, [&] {
        facilityListViewManager->Initialize(organization.Projects, ChosenFacility(), Data().FacilitiesLoad);
    });
    Listen(facilityListViewManager->OnDataSelected, [this](const std::optional<ProjectData>& facility) {
        Filters().ProjectID = facility ? std::optional(facility->Id) : std::nullopt;
        ShowChoices();
    });

    Listen(labelsListViewManager->OnListViewOpened,
           [&] { labelsListViewManager->Initialize(organization.Labels.Items, Filters().Labels); });
    Listen(labelsListViewManager->OnMultipleDataSelected, [this](const std::vector<LabelData>& labels) {
        // The list handed over replaces the kept one and is not added to it.
        Filters().Labels = labels;
        ShowChoices();
    });

    Listen(priorityMultipleListViewManager->OnListViewOpened, [this] {
        priorityMultipleListViewManager->Initialize(PriorityUtility::GetAllPriorityLevelData(), Filters().Priorities);
    });
    Listen(priorityMultipleListViewManager->OnMultipleDataSelected, [this](const std::vector<PriorityLevel>& levels) {
        Filters().Priorities = levels;
        ShowChoices();
    });
}

void TaskFilterPage::Open()
{
    // A fade-out still under way would deactivate the page when it ends, so it is stopped before
    // the page is shown again.
    closing.Stop();
    LoadFiltersToUI();
    animation->ResetAll(true);
    animation->Play(true);
}

void TaskFilterPage::Close()
{
    // A second call during the fade leaves the running one alone.
    if (!closing)
        closing = StartRoutine(FadeOut());
}

Routine TaskFilterPage::FadeOut()
{
    // The page is deactivated only after the animation has finished, or the fade would be cut
    // short.
    co_await animation->Play(false).Finished();
    SetNodeActive(false);
}

void TaskFilterPage::Apply()
{
    // The status tab kept with the filters goes along, though it is not among the choices made on
    // this page.
    Bus().TaskEvents.TaskFiltersRequest.Raise(AllTasksFilter(Filters(), Filters().TaskStatus));
    Close();
}

void TaskFilterPage::Clear()
{
    // This empties the choices and the display, but a list without them is requested only by
    // Apply.
    Filters().Clear();
    LoadFiltersToUI();
}

void TaskFilterPage::LoadFiltersToUI()
{
    calendarStartDateUIManager->SetCalendarSelection(ShownDay(Filters().StartDate), {});
    calendarEndDateUIManager->SetCalendarSelection(ShownDay(Filters().EndDate), {});
    ShowChoices();
}

void TaskFilterPage::ShowChoices()
{
    const auto assignee = ChosenAssignee();
    const auto facility = ChosenFacility();
    Set(hasAssignee, assignee.has_value());
    Set(hasFacility, facility.has_value());
    Set(selectedTaskAssigneeText,
        assignee ? assignee->FirstName + " " + assignee->LastName : QString("Select Assignee"));
    Set(selectedTaskFacilityText, facility ? facility->Name : "Select Facility");
    UpdateFilterCards(Filters().Labels, existingLabelCards, labelsCardContainer, &LabelData::Id);
    // Both std::invoke and the projection of std::ranges::find dereference the handle, so a member
    // of the level's data can serve as the key.
    UpdateFilterCards(Filters().Priorities, existingPriorityCards, priorityCardContainer, &PriorityLevelData1::Name);
    // Goes by the kept project id, while hasFacility goes by the lookup: for a facility that is
    // not in the store's list the placeholder text shows, yet this flag is true.
    Set(clearFilterButton, HasChoices(Filters()));
}

} // namespace Tillora
