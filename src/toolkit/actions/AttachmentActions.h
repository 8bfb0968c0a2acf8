#pragma once

#include "toolkit/actions/TaskActionTargets.h"
#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

/// An action that adds attachments to the open task.
class AddAttachmentAction : public SheetAction {
    Q_OBJECT
    QML_ANONYMOUS
    /// An `IAttachmentSource`.
    Q_PROPERTY(Engine::Component* attachmentsPanel MEMBER attachmentsPanel)

protected:
    IAttachmentSource& Source() const { return dynamic_cast<IAttachmentSource&>(*attachmentsPanel); }

private:
    Ref<Engine::Component> attachmentsPanel;
};

class ButtonTakePicture : public AddAttachmentAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override { Source().TakePicture(); }
};

class ButtonRecordVideo : public AddAttachmentAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override { Source().RecordVideo(); }
};

class ButtonUploadImageVideos : public AddAttachmentAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override { Source().SelectMultipleMedia(); }
};

class ButtonUploadDocuments : public AddAttachmentAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override { Source().SelectMultipleDocuments(); }
};

} // namespace Tillora
