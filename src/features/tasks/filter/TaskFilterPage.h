/*
 * Declares the page on which the task filters are chosen. Its properties take in the pickers,
 * calendars and animation, and give out the texts, flags and chip models to bind to. The filters
 * themselves live in the store, and the texts and flags here are only derived from them, so a
 * change to the filters has to be followed by a refresh.
 */
#pragma once

#include "engine/widgets/CardModel.h"
#include "records/tasks/TaskRelatedData.h"
#include "toolkit/animation/UIAnimationSequencer.h"
#include "toolkit/calendar/CalendarUIManager.h"
#include "toolkit/pickers/people/PeoplePickers.h"
#include "toolkit/pickers/site/SitePickers.h"
#include "toolkit/pickers/tasks/TaskPickers.h"

namespace Tillora {

// The chip maps below need only these names; the .cpp needs the full types to create and set up
// chips.
class LabelsCardLogic;
class PriorityCardLogic;

/// Edits the store's task filters. Every choice is kept at once; only `Apply` asks for the list.
class TaskFilterPage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AssigneeListViewManager* assigneeListViewManager MEMBER assigneeListViewManager)
    Q_PROPERTY(Tillora::FacilityListViewManager* facilityListViewManager MEMBER facilityListViewManager)
    Q_PROPERTY(Tillora::LabelsListViewManager* labelsListViewManager MEMBER labelsListViewManager)
    Q_PROPERTY(Tillora::PriorityMultipleListViewManager* priorityMultipleListViewManager MEMBER
                   priorityMultipleListViewManager)
    Q_PROPERTY(Tillora::CalendarUIManager* calendarStartDateUIManager MEMBER calendarStartDateUIManager)
    Q_PROPERTY(Tillora::CalendarUIManager* calendarEndDateUIManager MEMBER calendarEndDateUIManager)
    /// Fades and unfolds the page.
    Q_PROPERTY(Tillora::UIAnimationSequencer* animation MEMBER animation)
    Q_PROPERTY(QString selectedTaskAssigneeText MEMBER selectedTaskAssigneeText NOTIFY changed)
    Q_PROPERTY(QString selectedTaskFacilityText MEMBER selectedTaskFacilityText NOTIFY changed)
    Q_PROPERTY(bool hasAssignee MEMBER hasAssignee NOTIFY changed)
    Q_PROPERTY(bool hasFacility MEMBER hasFacility NOTIFY changed)
    Q_PROPERTY(bool clearFilterButton MEMBER clearFilterButton NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* labelsCardContainer READ LabelCards CONSTANT)
    Q_PROPERTY(Engine::CardModel* priorityCardContainer READ PriorityCards CONSTANT)

public:
    /// The status tab does not count.
    static bool HasChoices(const TaskFilters& filters);

    void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Apply();
    Q_INVOKABLE void Clear();
    // Call it when the filters were changed other than by this page's own pickers, since the page
    // does not watch the store for changes.
    void LoadFiltersToUI();

    // The model's address stays the same for the life of the page, which is why the property is
    // CONSTANT; chips come and go inside the model.
    Engine::CardModel* LabelCards() { return &labelsCardContainer; }
    Engine::CardModel* PriorityCards() { return &priorityCardContainer; }

protected:
    void OnEnable() override;

private:
    void ListenToPickers();
    void ShowChoices();
    Routine FadeOut();

    Ref<AssigneeListViewManager> assigneeListViewManager;
    Ref<FacilityListViewManager> facilityListViewManager;
    Ref<LabelsListViewManager> labelsListViewManager;
    Ref<PriorityMultipleListViewManager> priorityMultipleListViewManager;
    Ref<CalendarUIManager> calendarStartDateUIManager;
    Ref<CalendarUIManager> calendarEndDateUIManager;
    Ref<UIAnimationSequencer> animation;
    QString selectedTaskAssigneeText;
    QString selectedTaskFacilityText;
    // ShowChoices sets this flag and the two below anew at each choice, so a value written
    // elsewhere does not last.
    bool hasAssignee = false;
    bool hasFacility = false;
    bool clearFilterButton = false;
    Engine::CardModel labelsCardContainer{this};
    Engine::CardModel priorityCardContainer{this};

    // Chips by label id, kept in step with labelsCardContainer: a chip is added to or removed from
    // both together, which is how the next refresh knows what already shows.
    std::map<quint64, Ref<LabelsCardLogic>> existingLabelCards;
    // Keyed by the level's name, so levels of the same name would share one chip.
    std::map<QString, Ref<PriorityCardLogic>> existingPriorityCards;
    // The fade-out that Close started; it is kept so that Open can stop it.
    RoutineHandle closing;
};

} // namespace Tillora
