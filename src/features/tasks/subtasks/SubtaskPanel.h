#pragma once

#include "engine/widgets/CardModel.h"
#include "features/tasks/tabs/TaskTabPanel.h"

namespace Tillora {

struct TaskData;

/// The children of the open task. A tap opens one; a long press deletes it, after a confirmation.
class SubtaskPanel : public Tillora::TaskTabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)

public:
    void PopulateSubtasks();
    void ClearSubtaskCards() { cards.Clear(); }
    Engine::CardModel* Cards() { return &cards; }

protected:
    void OnSliding(bool opening) override;
    void OnOpened() override { PopulateSubtasks(); }
    void OnClosed() override { ClearSubtaskCards(); }

private:
    void CreateSubtaskCard(const TaskData& child);
    Async<> HandleDeleteSubtaskRequest(quint64 taskIdToDelete);

    Engine::CardModel cards{this};
};

} // namespace Tillora
