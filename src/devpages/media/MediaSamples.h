#pragma once

#include "toolkit/media/players/SmartStreamHandles.h"

namespace Tillora {

/// Opens the configuration's demo media, and media that fails, in the viewer.
class MediaSamples : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `kind` is "image", "video" or "audio".
    Q_INVOKABLE static QString UrlOf(const QString& kind);
    Q_INVOKABLE static void Open(const QString& kind, const QString& url);
    Q_INVOKABLE static void OpenTexture(const QImage& texture);
};

/// Labels the mute button on its node.
class DemoSmartMediaMuteButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buttonText MEMBER buttonText NOTIFY changed)

protected:
    void OnEnable() override;

private:
    QString buttonText = "Mute";
};

/// Labels the play and pause button on its node.
class DemoSmartMediaPlayPauseButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buttonText MEMBER buttonText NOTIFY changed)

protected:
    void OnEnable() override;

private:
    QString buttonText = "Pause";
};

} // namespace Tillora
