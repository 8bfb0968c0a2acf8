#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Transform.h"

namespace Tillora {

/// Switches the highlights of some objects, each through whichever component it has for that.
class DemoButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> testObjects MEMBER TestObjects)
    Q_PROPERTY(Engine::Transform* sampleMR MEMBER SampleMR)
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY changed)

public:
    Q_INVOKABLE void ToggleHighlights() { isOn ? DisableHighlights() : EnableHighlights(); }
    Q_INVOKABLE void EnableHighlights() { SetHighlights(true); }
    Q_INVOKABLE void DisableHighlights() { SetHighlights(false); }
    Q_INVOKABLE void ToggleSampleMR() const { SampleMR->SetActive(!SampleMR->IsActive()); }

    QList<QObject*> TestObjects; ///< Nodes of the same page.
    Ref<Engine::Transform> SampleMR;
    bool isOn = false;

private:
    void SetHighlights(bool on);
};

} // namespace Tillora
