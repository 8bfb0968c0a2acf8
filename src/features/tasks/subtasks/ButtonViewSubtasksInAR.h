#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Takes the open task into augmented reality: an inspection of the first space of its facility.
class ButtonViewSubtasksInAR : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void HandleClick();

private:
    static Async<> EnterInspection();
};

} // namespace Tillora
