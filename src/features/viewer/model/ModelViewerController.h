#pragma once

#include "engine/net/Cancellation.h"
#include "engine/scene3d/view/Camera.h"
#include "features/viewer/model/ModelViewerContract.h"
#include "features/viewer/sheets/ModelViewerAnchorsPanel.h"
#include "features/viewer/sheets/ModelViewerSettingsPanel.h"
#include "features/viewer/tree/ModelHierarchyPanel.h"
#include "placement/objects/SceneObjectPlacementManager.h"

namespace Tillora {

class ModelViewerGrid;

/// The heart of the viewer: loads what a provider gives it, and moves the camera. It knows nothing of the session.
///
/// The camera is the pivot's child, and looks at it from a distance. After a load the tree is
/// `modelRoot` > "Model" > "Asset" > "Project" > the file's nodes, with the anchors beside "Model".
class ModelViewerController : public Engine::Component, public CameraSpeeds {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::SceneObjectPlacementManager* sceneObjectPlacementManager MEMBER sceneObjectPlacementManager)
    Q_PROPERTY(Engine::Transform* modelRoot MEMBER modelRoot)
    Q_PROPERTY(Engine::Transform* anchorPrefab MEMBER anchorPrefab)
    Q_PROPERTY(Engine::Transform* cameraPivot MEMBER cameraPivot)
    Q_PROPERTY(Engine::Camera* modelCamera MEMBER modelCamera)
    Q_PROPERTY(Tillora::ModelViewerAnchorsPanel* anchorsPanel MEMBER anchorsPanel)
    Q_PROPERTY(Tillora::ModelHierarchyPanel* hierarchyPanel MEMBER hierarchyPanel)
    Q_PROPERTY(Tillora::ModelViewerSettingsPanel* settingsPanel MEMBER settingsPanel)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(float zoomSpeed MEMBER zoomSpeed)
    Q_PROPERTY(float panSpeed MEMBER panSpeed)
    Q_PROPERTY(float maxZoom MEMBER maxZoom)
    Q_PROPERTY(float mouseScrollSensitivity MEMBER mouseScrollSensitivity)
    Q_PROPERTY(float pinchSensitivity MEMBER pinchSensitivity)
    Q_PROPERTY(bool cameraKeys MEMBER cameraKeys)
    Q_PROPERTY(bool initialized MEMBER isInitialized NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)

public:
    /// The levels above "Project", which the model tree leaves out.
    static constexpr int HIERARCHY_SKIP_LEVELS = 3;

    /// Starts a load. What an earlier load has placed stays.
    Async<> Initialize(std::shared_ptr<IModelViewerDataProvider> dataProvider, ModelViewerCallbacks callbacks = {});
    /// Calls off the loads under way, which then report nothing, and leaves.
    Q_INVOKABLE void GoBack();
    /// For a load after the model's, such as a layer's: the host's loading overlay, left as the model's is, and what
    /// leaving calls off.
    Engine::Cancellation ShowLoading() const;
    void HideLoading() const;

    void FocusOnPosition(const QVector3D& worldPosition, float distance);
    void ZoomToAnchor(const QString& anchorId);
    /// Back to how the load framed the model.
    Q_INVOKABLE void ResetView();

    ModelHierarchyPanel* HierarchyPanel() const { return hierarchyPanel; }
    std::vector<Transform*> AnchorTransforms() const;
    float CurrentDistance() const { return currentDistance; }

    Event<Transform*> onModelReady;

    Ref<SceneObjectPlacementManager> sceneObjectPlacementManager;
    Ref<Transform> modelRoot;
    Ref<Transform> anchorPrefab; ///< For anchors without a picture; else they are spheres.
    Ref<Transform> cameraPivot;
    Ref<Engine::Camera> modelCamera;
    Ref<ModelViewerAnchorsPanel> anchorsPanel;
    Ref<ModelHierarchyPanel> hierarchyPanel;
    Ref<ModelViewerSettingsPanel> settingsPanel;
    const Engine::Shader* modelViewerShader = nullptr; ///< Null for the viewer's own, like `gridShader`.
    const Engine::Shader* gridShader = nullptr;

    float anchorSurfaceOffset = 0.005F;
    float proximityFadeStart = 1.5F;
    float proximityFadeEnd = 0.5F;
    float minZoom = 0.1F;
    float maxZoom = 200;
    float mouseScrollSensitivity = 0.1F;
    float pinchSensitivity = 0.01F;
    /// Whether the keys move the camera; the view turns them off while a panel is over it.
    bool cameraKeys = true;
    float zoomDistance = 2;  ///< From an anchor that is zoomed to.
    float focusDistance = 2; ///< The least from an element that is focused.
    float pickMaxDragDistance = 10;
    double doubleTapTime = 0.3;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct View {
        QVector3D pivotPosition;
        QQuaternion pivotRotation;
        float distance = 0;
    };

    // Loading
    Async<> InitializeModelView(std::shared_ptr<IModelViewerDataProvider> dataProvider,
                                Engine::Cancellation cancellation);
    void RegisterAssets(const IModelViewerDataProvider::AssetList& assets) const;
    void PrepareModel(SceneObject& placed) const;
    void FinishLoad();
    void Fail(const QString& message);
    float RigDistance() const;
    void FrameCamera(const std::optional<Bounds>& bounds);
    void InitializeGrid(const Bounds& bounds);

    // Anchors
    void SpawnAnchors(const IModelViewerDataProvider::AnchorList& anchors);
    void SpawnAnchor(const ModelViewerAnchorData& anchor);
    Transform* CreateAnchorObject(const ModelViewerAnchorData& anchor) const;
    void OnAnchorItemClicked(const QString& anchorId);

    // The camera
    bool HandlePan();
    void HandleZoom();
    void HandleTwist();
    void HandleOrbit();
    void HandlePicking();
    /// `time` is the release's own, so that slow frames cannot part a double tap.
    void HandleTap(Transform* hit, double time);
    void FocusOnTransform(Transform* target);
    void SetDistance(float distance);

    ModelViewerCallbacks callbacks;
    /// Shared by the loads that began since the user last left.
    Engine::Cancellation leaving;
    std::vector<std::pair<QString, Ref<Transform>>> spawnedAnchors;
    View originalView;
    float currentDistance = 0;
    bool isInitialized = false;
    bool failed = false; ///< The last load did.

    std::optional<QVector2D> pickStartPos; ///< While the press can still become a tap.
    Ref<Transform> lastTapHit;
    double lastTapTime = 0; ///< On the clock of the input events.
};

} // namespace Tillora
