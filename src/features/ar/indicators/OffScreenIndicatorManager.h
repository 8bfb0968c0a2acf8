#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/view/Camera.h"
#include "engine/widgets/CardModel.h"
#include "features/ar/indicators/AngleCluster.h"

namespace Tillora {

/// An arrow with a count, at the screen's edge.
class ClusterIndicatorUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    /// A screen point: from the bottom left.
    Q_PROPERTY(QPointF position MEMBER position NOTIFY changed)
    Q_PROPERTY(QString countText MEMBER countText NOTIFY changed)
    /// The turn of an arrow that is drawn pointing up, counter-clockwise.
    Q_PROPERTY(float arrowPivot MEMBER arrowPivot NOTIFY changed)

public:
    void PlaceAt(const QPointF& screenPoint) { Set(position, screenPoint); }
    void UpdateVisuals(const AngleCluster& cluster);

    bool shown = false;
    QPointF position;
    QString countText;
    float arrowPivot = 0;

protected:
    void OnEnable() override { Set(shown, true); }
    void OnDisable() override { Set(shown, false); }
};

/// Points to the tracked objects that are out of the camera's view: one indicator for each group of them that lies in
/// about the same direction. `OffScreenIndicators` declares one, and draws its indicators.
class OffScreenIndicatorManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* mainCamera MEMBER mainCamera)
    Q_PROPERTY(float mergeAngleThreshold MEMBER mergeAngleThreshold)
    Q_PROPERTY(float screenEdgePadding MEMBER screenEdgePadding)
    Q_PROPERTY(float screenBottomPadding MEMBER screenBottomPadding)
    Q_PROPERTY(float safeAreaBottom MEMBER safeAreaBottom)
    Q_PROPERTY(float minAngleSeparation MEMBER minAngleSeparation)
    Q_PROPERTY(int layoutIterations MEMBER layoutIterations)
    Q_PROPERTY(Engine::CardModel* activeIndicators READ ActiveIndicators CONSTANT)

public:
    void AddTrackedObject(Engine::Transform* object);
    void RemoveTrackedObject(Engine::Transform* object);
    void SetTrackedObjects(const std::vector<Engine::Transform*>& objects);
    void ClearTrackedObjects() { trackedElements.clear(); }

    /// The pool: indicator k shows cluster k, and those left over are inactive.
    Engine::CardModel* ActiveIndicators() { return &activeIndicators; }

    Ref<Engine::Camera> mainCamera;
    float mergeAngleThreshold = 70;
    float screenEdgePadding = 100;
    float screenBottomPadding = 300;
    float safeAreaBottom = 0;
    float minAngleSeparation = 15;
    int layoutIterations = 8;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<OffScreenObject> OffScreenObjects() const;
    void Show(const std::vector<AngleCluster>& clusters);
    QPointF EdgePoint(float angle) const;

    std::vector<Ref<Engine::Transform>> trackedElements;
    Engine::CardModel activeIndicators{this};
};

} // namespace Tillora
