#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Lists the procedures of the organization's spaces, with their steps and media.
class ProcedureLoaderDemo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList lines MEMBER lines NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER busy NOTIFY changed)

public:
    Q_INVOKABLE void Load() { LoadAll(); }

private:
    Async<> LoadAll();

    QStringList lines;
    bool busy = false;
};

} // namespace Tillora
