#pragma once

#include "engine/runtime/Vocabulary.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

/// Lists the procedures of the organization's spaces, with their steps and media.
class ProcedureLoaderDemo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList lines MEMBER lines NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER busy NOTIFY changed)
    /// Failed when anything of the listing could not be loaded.
    Q_PROPERTY(Tillora::LoadState* load READ LoadPointer CONSTANT)

public:
    Q_INVOKABLE void Load() { LoadAll(); }
    LoadState* LoadPointer() { return &load; }

private:
    Async<> LoadAll();

    QStringList lines;
    bool busy = false;
    LoadState load{this};
};

} // namespace Tillora
