/*
 * Holds what a coloured chip shows as notifying properties in a shared base, which one subclass
 * fills from a label and the other from a priority level. The label chip also keeps its label's
 * id, which goes out with the event when it is held.
 */
#pragma once

#include "engine/runtime/Component.h"
#include "records/tasks/TaskParts.h"
#include "records/tasks/TaskPriority.h"

#include <QColor>

namespace Tillora {

/// What a `ColoredChip` shows.
class ChipCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image NOTIFY changed)
    /// Of the text and the icon.
    Q_PROPERTY(QColor foreground MEMBER foreground NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER background NOTIFY changed)

public:
    QString nameText;
    QString image;
    QColor foreground;
    QColor background;
};

class LabelsCardLogic : public Tillora::ChipCardLogic {
    Q_OBJECT
    QML_ELEMENT

public:
    void Setup(const LabelData& label);
    Q_INVOKABLE void LabelCardHold();

    // Zero until `Setup` copies the label's id. `LabelManagerUI` matches it against a selection to
    // decide which chips stay.
    quint64 labelId = 0;
};

class PriorityCardLogic : public Tillora::ChipCardLogic {
    Q_OBJECT
    QML_ELEMENT

public:
    void Setup(const PriorityLevelData1& level);
};

} // namespace Tillora
