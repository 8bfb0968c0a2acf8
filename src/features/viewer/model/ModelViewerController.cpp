/*
 * Runs a load from start to finish and reports its course to the host. Initialize guards the whole
 * load: InitializeModelView registers the assets, spawns the model, prepares it and adds the
 * anchors, then tells the host and lets FinishLoad build the tree, frame the camera and lay the
 * grid. An exception on the way becomes one call to Fail, and the loading overlay is hidden at the
 * end of success, failure and cancellation alike. Each load carries its own copy of the
 * cancellation token, which GoBack cancels and replaces.
 */
#include "features/viewer/model/ModelViewerController.h"

#include "engine/scene3d/drawing/MeshRenderer.h"
#include "features/viewer/model/ModelViewerAnchorItemUI.h"
#include "features/viewer/model/ModelViewerGrid.h"
#include "features/viewer/model/ModelViewerMatrixUtils.h"
#include "features/viewer/model/ViewerMaterials.h"
#include "placement/content/AssetManager.h"

#include <QtMath>

#include <bit>

namespace Tillora {
namespace {

using Shape = Engine::Primitive::Shape;

template<class Callback, class... Args>
void Call(Callback callback, const Args&... args) // a copy: the host may replace its callbacks from within one
{
    if (callback)
        callback(args...);
}

bool HasPose(const QMatrix4x4& matrix)
{
    // The limit is on the squared length, so a column counts from a length of about 0.00001. The
    // all-zero matrix that stands for a missing pose has no such column.
    return std::ranges::any_of(std::array{0, 1, 2, 3},
                               [&](int column) { return matrix.column(column).lengthSquared() >= 1e-10F; });
}

/// How far the camera stands from a model, in radii of its bounding sphere: with room to spare above and below, and
/// far enough that a portrait screen does not cut the model's sides.
float FramingDistance(const Engine::Camera& camera)
{
    constexpr float Margin = 1.8F;
    constexpr float SideMargin = 1.1F;
    // With a field of view of 60 degrees the tangent is 0.577, so the height asks for 1.8 / 0.577
    // = 3.1 radii. On a portrait screen of aspect 0.5 the width asks for 1.1 / 0.289 = 3.8 and
    // wins; it does so below an aspect of about 0.61.
    const float tangent = std::tan(qDegreesToRadians(camera.FieldOfView()) / 2);
    const QSizeF screen = camera.ScreenSize();
    const float aspect = screen.height() > 0 ? static_cast<float>(screen.width() / screen.height()) : 1;
    return std::max(Margin / tangent, SideMargin / (tangent * aspect));
}

} // namespace

void ModelViewerController::OnEnable()
{
    if (hierarchyPanel)
        Listen(hierarchyPanel->OnItemFocusRequested, &ModelViewerController::FocusOnTransform);
}

void ModelViewerController::GoBack()
{
    // A fresh token takes the old one's place before any callback runs. A load that begins later,
    // even from within OnBackPressed, thus does not start out cancelled.
    std::exchange(leaving, {}).Cancel();
    Call(callbacks.OnOverlayVisibilityChanged, true);
    Call(callbacks.OnBackPressed);
}

Engine::Cancellation ModelViewerController::ShowLoading() const
{
    Call(callbacks.OnShowLoading);
    // The caller keeps this copy for its whole load. Reading the member again later could give the
    // token of a newer visit.
    return leaving;
}

void ModelViewerController::HideLoading() const
{
    Call(callbacks.OnHideLoading);
}

Async<> ModelViewerController::Initialize(std::shared_ptr<IModelViewerDataProvider> dataProvider,
                                          ModelViewerCallbacks hostCallbacks)
{
    callbacks = std::move(hostCallbacks);
    Set(failed, false);
    if (!dataProvider || !dataProvider->ModelData()) {
        const QString message =
            dataProvider ? "No model data provided for ModelViewer." : "No data provider set for ModelViewer.";
        Log::Error("{0}", message);
        Fail(message);
    } else {
        try {
            // The token is passed by value, so this load stays bound to the one that was current
            // when it began. Exceptions from any step up to FinishLoad end in the handler below.
            co_await InitializeModelView(dataProvider, leaving);
        } catch (const std::exception& error) {
            const QString message = Format("Error initializing Model Viewer: {0}", error.what());
            Log::Error("[ModelViewer] {0}", message);
            Fail(message);
        }
    }
    // Once the viewer is gone, a loading overlay belongs to the screen that came after it.
    if (!IsDestroyed())
        Call(callbacks.OnHideLoading);
}

void ModelViewerController::Fail(const QString& message)
{
    // A viewer that is gone reports no error to a host that has moved on. Hiding the overlay is
    // left to Initialize.
    if (IsDestroyed())
        return;
    Set(failed, true);
    Call(callbacks.OnError, message);
}

Async<> ModelViewerController::InitializeModelView(std::shared_ptr<IModelViewerDataProvider> dataProvider,
                                                   Engine::Cancellation cancellation)
{
    // Of this view only the rotation lasts through a successful load; FrameCamera overwrites the
    // position and distance once the model's bounds are known.
    originalView = {cameraPivot->Position(), cameraPivot->Rotation(), RigDistance()};
    Log::Info("[ModelViewer] Initializing Model Viewer for: {0}", dataProvider->ModelData()->id);
    Call(callbacks.OnOverlayVisibilityChanged, false);
    Call(callbacks.OnShowLoading);

    RegisterAssets(dataProvider->Assets());
    if (anchorsPanel)
        anchorsPanel->Clear();
    spawnedAnchors.clear();
    modelRoot->SetLocalScale(ModelViewerMatrixUtils::HandednessScale);

    const auto placed = co_await sceneObjectPlacementManager->SpawnSceneObjectAsync(
        dataProvider->ModelData(), modelRoot, ObjectPivotDirection::None, cancellation);
    // The await may outlast the viewer or the user's stay, so this comes before any member is used
    // again.
    if (IsDestroyed() || cancellation.IsCancelled())
        co_return;
    if (placed)
        PrepareModel(*placed);
    SpawnAnchors(dataProvider->Anchors());

    Call(callbacks.OnModelReady, modelRoot.Get());
    onModelReady.Raise(modelRoot);
    FinishLoad();
}

void ModelViewerController::RegisterAssets(const IModelViewerDataProvider::AssetList& assets) const
{
    auto* registry = sceneObjectPlacementManager->GetAssetManager();
    // Emptied first, so that the registry holds the assets of this load alone.
    registry->ClearAllAssetData();
    for (const auto& asset : assets) {
        if (asset)
            registry->RegisterAssetData(asset);
    }
}

void ModelViewerController::PrepareModel(SceneObject& placed) const
{
    // Throwing here also skips the anchors and OnModelReady, and Initialize turns the text into
    // the host's error message. The node goes first, so that no empty object stays under the root.
    if (!placed.HasValidAsset()) {
        placed.DestroyNode();
        throw std::runtime_error("The model could not be loaded.");
    }
    Transform* level = placed.GetTransform();
    level->SetLocalScale(ModelViewerMatrixUtils::GltfModelScale);
    // Follows the first child down and names each level, stopping early if the file has fewer. The
    // tree panel's HIERARCHY_SKIP_LEVELS counts on this depth: root, "Model" and "Asset" make its
    // three.
    for (const char* name : {"Model", "Asset", "Project"}) {
        if (!level)
            break;
        level->SetName(name);
        level = level->FirstChild();
    }
    // Works on everything under the root, and so has to run before SpawnAnchors, or it would also
    // convert the materials of the new anchors.
    ViewerMaterials::Convert(*modelRoot, modelViewerShader ? modelViewerShader : ViewerMaterials::LitShader(),
                             proximityFadeStart, proximityFadeEnd);
}

void ModelViewerController::FinishLoad()
{
    if (hierarchyPanel)
        hierarchyPanel->BuildTree(modelRoot, HIERARCHY_SKIP_LEVELS, {.anchorRoots = AnchorTransforms()});
    if (settingsPanel)
        settingsPanel->Initialize(this);

    const auto bounds = Engine::RendererBoundsOf(*modelRoot);
    FrameCamera(bounds);
    if (bounds)
        InitializeGrid(*bounds);
    Set(isInitialized, true);
}

float ModelViewerController::RigDistance() const
{
    const float distance = modelCamera->GetTransform()->Position().distanceToPoint(cameraPivot->Position());
    // A camera that sits almost on its pivot gives no usable distance, so 5 stands in.
    return distance < 0.1F ? 5 : distance;
}

void ModelViewerController::FrameCamera(const std::optional<Bounds>& bounds)
{
    float distance = RigDistance();
    if (bounds) {
        cameraPivot->SetPosition(bounds->center);
        distance = bounds->extents.length() * FramingDistance(*modelCamera);
    }
    // A radius of 10 at 3.1 radii gives a distance of 31; a radius of 100 would give 310 and is
    // held to maxZoom, 200 by default. Without bounds the pivot stays put and the rig's present
    // distance is clamped instead.
    SetDistance(std::clamp(distance, minZoom, maxZoom));
    originalView.pivotPosition = cameraPivot->Position();
    originalView.distance = currentDistance;
}

void ModelViewerController::InitializeGrid(const Bounds& bounds)
{
    Log::Info("[ModelViewer] Grid: bounds center={0}, size={1}, min.y={2}", bounds.center, bounds.Size(),
              bounds.Min().y());
    const Engine::LayerMask shown = modelCamera->CullingMask();
    auto* grid = GetNode()->AddComponent<ModelViewerGrid>();
    // Takes the lowest layer that the camera draws, so that the grid is visible to it: a mask of
    // binary 1100 gives layer 2. An empty mask has no lowest bit, and countr_zero would return the
    // mask's width, hence the 0.
    grid->Initialize(gridShader, shown ? std::countr_zero(shown) : 0);
    grid->PositionAtModelBase(bounds);
    Log::Info("[ModelViewer] Grid: initialized, visible={0}", grid->IsVisible());
}

std::vector<Transform*> ModelViewerController::AnchorTransforms() const
{
    std::vector<Transform*> existing;
    for (const auto& [id, object] : spawnedAnchors) {
        // An anchor's object may have been destroyed since it was spawned, which leaves its Ref
        // empty.
        if (object)
            existing.push_back(object);
    }
    return existing;
}

void ModelViewerController::SpawnAnchors(const IModelViewerDataProvider::AnchorList& anchors)
{
    if (anchors.empty())
        Log::Info("[ModelViewer] No anchors to spawn.");
    for (const auto& anchor : anchors)
        SpawnAnchor(anchor);
    if (anchorsPanel)
        anchorsPanel->SetHasAnchors(!anchors.empty());
}

void ModelViewerController::SpawnAnchor(const ModelViewerAnchorData& anchor)
{
    if (!HasPose(anchor.Transform))
        return Log::Warning("[ModelViewer] Skipping anchor with invalid data: {0}", anchor.Id);

    Transform* object = CreateAnchorObject(anchor);
    object->SetName("Anchor_" + anchor.Id);
    object->SetLayerRecursively(Engine::Layers::Define(SceneObjectConstants::SceneObjectPlacementVisibleLayer));

    // Off the wall that it hangs on, and turned round, since a quad shows towards its -Z.
    ModelViewerMatrixUtils::ApplyMatrixToTransform(*object, anchor.Transform);
    // The offset uses the rotation from the matrix, so it must come before the half turn below;
    // after it, Forward would point the other way and push the picture into the wall.
    object->SetLocalPosition(object->LocalPosition()
                             + object->LocalRotation() * Engine::Axis::Forward * anchorSurfaceOffset);
    object->Rotate(Engine::Euler(0, 180, 0));

    if (!anchor.Texture.isNull()) {
        // Centimetres to metres: a picture of 20 cm gets a scale of 0.2. Set after the matrix is
        // applied, so that the printed size decides.
        object->SetLocalScale({anchor.SizeInCm / 100, anchor.SizeInCm / 100, 1});
        if (anchorsPanel)
            anchorsPanel->AddItem<ModelViewerAnchorItemUI>()->Setup(
                anchor, [this](const auto& clicked) { OnAnchorItemClicked(clicked.Id); });
    } else if (!anchorPrefab) {
        // Only the plain sphere is shrunk; a cloned prefab keeps the scale it has.
        object->SetLocalScale({0.1F, 0.1F, 0.1F});
    }

    // An Id that comes twice keeps one entry, the later object's.
    std::erase_if(spawnedAnchors, [&](const auto& entry) { return entry.first == anchor.Id; });
    spawnedAnchors.emplace_back(anchor.Id, object);
}

Transform* ModelViewerController::CreateAnchorObject(const ModelViewerAnchorData& anchor) const
{
    // A picture comes before the prefab, and the prefab before the sphere. All three become
    // children of modelRoot, since the anchor's matrix is in the model file's frame.
    if (!anchor.Texture.isNull()) {
        const auto material = Engine::Material::Unlit(Qt::white, anchor.Texture);
        material->Set("_BaseMap_ST", QVector4D(-1, 1, 1, 0)); // undoes the root's mirror
        auto* quad = Engine::Primitive::Create(Shape::Quad, modelRoot);
        quad->GetComponent<Engine::MeshRenderer>()->SetMaterial(material);
        return quad;
    }
    if (anchorPrefab) {
        auto* marker = anchorPrefab->Clone(modelRoot);
        // The prefab may be an inactive template, so its copy is switched on.
        marker->SetActive(true);
        return marker;
    }
    auto* sphere = Engine::Primitive::Create(Shape::Sphere, modelRoot);
    sphere->GetComponent<Engine::MeshRenderer>()->SetColor(Qt::blue);
    return sphere;
}

void ModelViewerController::OnAnchorItemClicked(const QString& anchorId)
{
    ZoomToAnchor(anchorId);
    Call(callbacks.OnAnchorSelected, anchorId);
}

} // namespace Tillora
