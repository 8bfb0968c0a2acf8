/*
 * Declares the cards for tasks related to the open one. The base holds what is shown and opens the
 * task; the subtask card adds a hold that raises a delete request, which `SubtaskPanel` confirms
 * before passing it on.
 */
#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"

#include <QColor>

namespace Tillora {

struct TaskData;

/// The card of a task that is related to the open one. A tap opens it.
class RelatedTaskCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    Q_PROPERTY(QString priorityImage MEMBER priorityImage NOTIFY changed)
    Q_PROPERTY(QColor priorityColor MEMBER priorityColor NOTIFY changed)

public:
    void Setup(const TaskData& task);
    Q_INVOKABLE void OpenTask() const;

    // Zero until `Setup`; the open and delete events both carry it.
    quint64 TaskId = 0;

private:
    QString titleText;
    QString statusText;
    QString priorityImage;
    QColor priorityColor;
};

// Adds only a name for QML, as the anonymous base cannot be created there.
class ParentTaskCardLogic : public Tillora::RelatedTaskCardLogic {
    Q_OBJECT
    QML_ELEMENT
};

class SubtaskCardLogic : public Tillora::RelatedTaskCardLogic {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnHoldComplete() const { OnDeleteRequest.Raise(TaskId); }

    Event<quint64> OnDeleteRequest;
};

} // namespace Tillora
