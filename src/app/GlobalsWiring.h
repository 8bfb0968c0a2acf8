#pragma once

#include "engine/runtime/Component.h"

namespace Tillora {

/// Points the global object at the managers that the start-up scene declares, before any of them wakes.
class GlobalsWiring : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnWake() override;

private:
    template<class Manager>
    void Wire(Engine::Ref<Manager>& reference) const
    {
        reference = GetComponentInChildren<Manager>();
    }
};

} // namespace Tillora
