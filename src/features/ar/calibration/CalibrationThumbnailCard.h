/*
 * Holds what one scanned picture shows on its card, with label and colour both derived from
 * whether it is registered.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QColor>
#include <QImage>

namespace Tillora {

/// One picture that has been scanned during a calibration.
class CalibrationThumbnailCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage thumbnailImage MEMBER thumbnailImage NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ StatusLabel NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ StatusColor NOTIFY changed)

public:
    void Setup(const QString& imageId, bool isRegistered, const QImage& texture)
    {
        ImageId = imageId;
        IsRegistered = isRegistered;
        thumbnailImage = texture;
        // Sent once, after all fields are set, so label, colour and picture change together.
        emit changed();
    }

    QString StatusLabel() const { return IsRegistered ? "Registered" : "New"; }
    QColor StatusColor() const { return IsRegistered ? registeredColor : newColor; }

    // The overlay compares this id to avoid a second card for the same picture.
    QString ImageId;
    bool IsRegistered = false;

private:
    // About 23, 163, 74 on the scale to 255, a green; the other is about 237, 186, 64, an amber.
    const QColor registeredColor = QColor::fromRgbF(0.09f, 0.64f, 0.29f);
    const QColor newColor = QColor::fromRgbF(0.93f, 0.73f, 0.25f);
    QImage thumbnailImage;
};

} // namespace Tillora
