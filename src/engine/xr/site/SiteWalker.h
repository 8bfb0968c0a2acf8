#pragma once

#include "engine/runtime/Component.h"

namespace Engine {

class SimulatedSite;

/// Moves the simulated site's camera: W, A, S, D or the arrows walk, Shift hurries, and a drag with one
/// finger or the left button looks around.
class SiteWalker : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;

private:
    void Wake();
    Routine Follow();
    bool Walk(SimulatedSite& site) const;
    bool Look(SimulatedSite& site);

    RoutineHandle following;
    float dragged = 0;
};

} // namespace Engine
