#pragma once

#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

class ButtonAddStep : public SheetAction {
    Q_OBJECT
    QML_ELEMENT
    /// An `IStepEditor`.
    Q_PROPERTY(Engine::Component* stepManager MEMBER stepManager)

    void Perform() override;
    void OnStart() override;

    Ref<Engine::Component> stepManager;
};

/// Adds a subtask to the open task.
class ButtonAddSubtask : public SheetAction {
    Q_OBJECT
    QML_ELEMENT
    /// An `ISubtaskCreator`; when not set, the first one in the loaded scenes.
    Q_PROPERTY(Engine::Component* taskScreensUI MEMBER taskScreensUI)

    void Perform() override;

    Ref<Engine::Component> taskScreensUI;
};

/// Shows or hides the attachments.
class ButtonAttachments : public SheetAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* attachmentsPanel MEMBER attachmentsPanel)

    void Perform() override;

    Ref<Panel> attachmentsPanel;
};

/// Shows or hides the comments.
class ButtonComments : public SheetAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* commentPanel MEMBER commentPanel)

    void Perform() override;

    Ref<Panel> commentPanel;
};

class ButtonDeleteTask : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

} // namespace Tillora
