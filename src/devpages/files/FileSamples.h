/*
 * Declares a component whose picked property tells the result of the last finished pick.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

// A declaration is enough here, since the header only names the type as a template argument.
struct MediaResult;

/// Tries the pickers and the downloader.
class FileSamples : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picked MEMBER picked NOTIFY changed)

public:
    Q_INVOKABLE void PickMedia();
    Q_INVOKABLE void PickAudio();
    Q_INVOKABLE void PickDocument();
    Q_INVOKABLE void Download(const QString& url);

    QString picked = QStringLiteral("nothing");

private:
    Async<> Show(Async<MediaResult> pick);
};

} // namespace Tillora
