#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// The row of shortcuts at the bottom of the task's options. Workers add no tasks.
class TaskDetailsBottomNavigationBarLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool addTaskButton MEMBER addTaskButton NOTIFY changed)

public:
    Q_INVOKABLE void AddTaskButtonClicked() const { OnCreateTaskButtonClickedForward.Raise(); }

    Event<> OnCreateTaskButtonClickedForward;

protected:
    void OnEnable() override;

private:
    bool addTaskButton = true;
};

} // namespace Tillora
