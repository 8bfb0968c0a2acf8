#pragma once

#include "records/tasks/TaskData.h"

#include <variant>

namespace Tillora {

class WorkerTaskCard;

/// A step's tick, as a worker's card sends it.
struct StepTick {
    quint64 stepId = 0;
    bool completed = false;
};

/// The edits that a worker's day has sent, for the cards that a reload builds again meanwhile. Such a card shows an
/// edit still on its way as the worker left it, and one saved while it was loading, whose read of the task may have
/// come before the save, as saved.
class SentEdits {
public:
    using Change = std::variant<UpdateTaskPayloadInput, StepTick>;

    /// Gives the edit's number, by which its answer is told.
    quint64 Add(quint64 taskId, Change change);
    /// While a load is under way, a saved edit is kept for the cards that it is still to build.
    void Answer(quint64 number, bool saved, bool loading);
    /// A load has begun or ended: every read that follows holds what was saved before.
    void ForgetSaved();

    /// Writes into the task the edits of it that have been saved.
    void ApplySaved(TaskDetailsData& task) const;
    /// Shows on the card the edits of its task that are still on their way.
    void ShowPending(WorkerTaskCard& card) const;

private:
    struct Edit {
        quint64 number = 0;
        quint64 taskId = 0;
        Change change;
        bool saved = false;
    };

    std::vector<Edit> edits;
    quint64 count = 0;
};

} // namespace Tillora
