#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Fills the pickers below its node with made-up records, and tells what was picked last.
class PickerSamples : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lastPick MEMBER lastPick NOTIFY changed)

protected:
    void OnWake() override;

private:
    template<class Manager, class... Extra>
    Manager* Feed(typename Manager::List records, Extra... extra);

    QString lastPick;
};

} // namespace Tillora
