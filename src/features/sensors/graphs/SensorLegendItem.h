/*
 * Holds the text and color that the interface binds to for one legend entry; a single Setup call
 * fills both, and each change goes through Set.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Names one curve of a comparison.
class SensorLegendItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorIndicator MEMBER colorIndicator NOTIFY changed)
    Q_PROPERTY(QString nameLabel MEMBER nameLabel NOTIFY changed)

public:
    void Setup(const QString& name, const QColor& color)
    {
        Set(nameLabel, name);
        Set(colorIndicator, color);
    }

    QColor colorIndicator;
    QString nameLabel;
};

} // namespace Tillora
