#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// One tab of the dashboard's status bar, or the button at its end that creates a status.
class TaskStatusButtonLogic : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label NOTIFY changed)
    Q_PROPERTY(bool isSelected MEMBER IsSelected NOTIFY changed)
    Q_PROPERTY(bool isCreateStatusButton MEMBER isCreateStatusButton NOTIFY changed)

public:
    static constexpr auto AllTasks = "All Tasks";

    void Setup(const QString& statusName);
    void SetupAsCreateButton();
    void SetSelected(bool selected) { Set(IsSelected, selected); }
    /// Empty for "All Tasks".
    QString StatusName() const { return label == AllTasks ? QString() : label; }

    Q_INVOKABLE void Click() const { OnClick.Raise(); }
    Q_INVOKABLE void Hold() const;

    QString label;
    bool IsSelected = false;
    bool isCreateStatusButton = false;
    Event<> OnClick;
};

} // namespace Tillora
