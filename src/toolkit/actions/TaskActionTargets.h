#pragma once

#include <QtGlobal>

// What the action buttons need of the task pages, which lie in a lower layer. Components implement these.
namespace Tillora {

class IStepEditor {
public:
    virtual void CreateNewStepCard() = 0;

protected:
    ~IStepEditor() = default;
};

class ISubtaskCreator {
public:
    virtual void CreateSubtaskButtonClicked(quint64 parentTaskId) = 0;

protected:
    ~ISubtaskCreator() = default;
};

class IAttachmentSource {
public:
    virtual void TakePicture() = 0;
    virtual void RecordVideo() = 0;
    virtual void SelectMultipleMedia() = 0;
    virtual void SelectMultipleDocuments() = 0;

protected:
    ~IAttachmentSource() = default;
};

} // namespace Tillora
