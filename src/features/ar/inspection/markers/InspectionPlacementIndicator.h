#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/xr/XrTypes.h"

namespace Engine {
class Transform;
class XrRaycastManager;
} // namespace Engine

namespace Tillora {

/// Finds the detected surface under the middle of the screen, and owns the reticle that can mark it.
class InspectionPlacementIndicator {
public:
    /// The reticle is a copy of the template below `parent`; without a template, a flat white square.
    InspectionPlacementIndicator(Engine::XrRaycastManager* raycastManager, const Engine::Transform* reticleTemplate,
                                 Node* parent);

    /// One raycast: true, with a new `LastHitPose`, when it hits a surface.
    bool UpdateSurfaceDetection();
    void Show() const;
    /// Keeps the hit.
    void HideVisual() const;
    /// Also forgets that there was a hit.
    void Hide();
    void UpdateIndicatorVisual() const;
    void Cleanup() const;

    const Engine::Pose& LastHitPose() const { return _lastHitPose; }
    bool HasValidHit() const { return _hasValidHit; }
    Engine::Transform* Reticle() const { return _spawnedIndicator; }

private:
    static Engine::Transform* CreateDefaultIndicator(Node* parent);
    void SetVisible(bool visible) const;

    Ref<Engine::XrRaycastManager> _arRaycastManager;
    Ref<Engine::Transform> _spawnedIndicator;
    Engine::Pose _lastHitPose;
    bool _hasValidHit = false;
};

} // namespace Tillora
