#pragma once

#include "engine/runtime/Component.h"
#include "engine/xr/XrTypes.h"

namespace Engine {

/// A scene's handle on the running session.
class XrSession : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unsupported MEMBER unsupported NOTIFY changed)

public:
    /// The answer comes as a change of state.
    static void CheckAvailability();
    /// Forgets what was learnt of the world.
    void Reset();

protected:
    void OnEnable() override;

private:
    bool unsupported = false;
};

} // namespace Engine
