#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// A button of the AR scene whose clicks code listens to, and which code shows and hides: declare it in the button's
/// panel, and call `Click` from the button.
class ARButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Click() const { OnClick.Raise(); }
    void SetShown(bool shown) { SetNodeActive(shown); }

    Event<> OnClick;
};

} // namespace Tillora
