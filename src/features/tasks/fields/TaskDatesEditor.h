#pragma once

#include "engine/runtime/Vocabulary.h"
#include "toolkit/calendar/CalendarUIManager.h"
#include "toolkit/tracking/ShownValueTrackers.h"

namespace Tillora {

struct TaskData;
struct UpdateTaskPayloadInput;

/// The start and due dates of the open task. They are sent together, when the calendar closes.
class TaskDatesEditor : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::CalendarUIManager* calendar MEMBER calendar)
    Q_PROPERTY(Tillora::TextFieldChangeTracker* startTracker MEMBER startTracker)
    Q_PROPERTY(Tillora::TextFieldChangeTracker* endTracker MEMBER endTracker)

public:
    void Initialize(const TaskData& task);
    void Clear() { parentTaskId = 0; }
    /// The backend has refused these dates: the stored ones show again, unless others are picked meanwhile.
    void ShowStored(const TaskData& stored, const UpdateTaskPayloadInput& refused);
    /// The backend holds these dates now: they show where the dates given last, or the very ones, still show.
    void TakeSaved(const TaskData& stored);

    Ref<CalendarUIManager> calendar;
    Ref<TextFieldChangeTracker> startTracker;
    Ref<TextFieldChangeTracker> endTracker;

protected:
    void OnEnable() override;

private:
    using Dates = std::pair<std::optional<quint64>, std::optional<quint64>>;
    Dates Picked() const;
    void ShowAsSaved(const TaskData& stored);
    void ShowLoneDueDate(const OptionalDate& due);
    void HandleDatesSet();
    void HandleCalendarClosed();

    quint64 parentTaskId = 0;
    /// As the calendar showed the dates of the last `Initialize`.
    Dates given;
    /// A date was picked since the calendar opened.
    bool picked = false;
    QString endPlaceholder;
};

} // namespace Tillora
