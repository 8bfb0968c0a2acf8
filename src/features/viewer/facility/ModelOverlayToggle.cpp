/*
 * Adds further models to the facility's own and removes them as their rows are switched. Rows come
 * from the scene's templates or from the backend, whose file addresses are kept by layer id.
 * OnLayerToggled clones a template at once or waits for a download, and both ways end in Show,
 * which puts the content below a shared container. Three collections keep this in step: switchedOn
 * is what the user wants now, loading is what is under way, and spawnedLayers is what stands in
 * the scene.
 */
#include "features/viewer/facility/ModelOverlayToggle.h"

#include "engine/net/Url.h"
#include "placement/content/GltfAssetContentManager.h"
#include "records/facilities/ProjectData.h"
#include "records/scene/AssetData.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void ModelOverlayToggle::OnEnable()
{
    Listen(layersPanel->OnLayerToggled, &ModelOverlayToggle::OnLayerToggled);
}

void ModelOverlayToggle::OnStart()
{
    ToggleListPanel::Entries rows;
    for (const auto& layer : availableLayers)
        rows.push_back({layer.Id, layer.Name});
    // With no templates the panel is not touched, so rows that it already has are not replaced by
    // an empty list.
    if (!rows.empty())
        layersPanel->SetLayers(rows);
}

void ModelOverlayToggle::InitializeFromBackend(const std::vector<LayerBackendData>& layers, Transform* root)
{
    modelRoot = root;
    backendLayerUrls.clear();
    // An empty answer leaves the panel's rows alone. A list in which no layer is ready does
    // replace them, with none.
    if (layers.empty())
        return;

    ToggleListPanel::Entries rows;
    for (const auto& layer : layers) {
        if (layer.GlbUrl.isEmpty() || layer.GlbStatus != u"completed")
            continue;
        rows.push_back({layer.Id, layer.Name});
        backendLayerUrls.insert(layer.Id, layer.GlbUrl);
    }
    layersPanel->SetLayers(rows);
    Log::Info("[ModelOverlay] Populated layers panel with {0} backend layers", rows.size());
}

Async<> ModelOverlayToggle::OnLayerToggled(QString layerId, bool isOn)
{
    if (!modelRoot)
        co_return Log::Error("[ModelOverlay] Model root is not assigned!");

    if (isOn) {
        switchedOn.insert(layerId);
        // A load that is under way finds the layer switched on again when it ends.
        if (spawnedLayers.contains(layerId) || loading.contains(layerId))
            co_return;
        // A template takes precedence over a backend layer with the same id.
        const auto configured = std::ranges::find(availableLayers, layerId, &LayerData::Id);
        if (configured != availableLayers.end())
            SpawnLayer(*configured);
        else if (backendLayerUrls.contains(layerId))
            co_await SpawnBackendLayer(layerId, backendLayerUrls.value(layerId));
    } else {
        // If the layer is still downloading there is no node to remove yet. The download finds the
        // id missing here when it ends and discards its content.
        switchedOn.remove(layerId);
        Remove(layerId);
    }

    if (hierarchyPanel && modelRoot)
        hierarchyPanel->BuildTree(modelRoot, ModelViewerController::HIERARCHY_SKIP_LEVELS);
}

void ModelOverlayToggle::SpawnLayer(const LayerData& layer)
{
    if (!layer.Prefab)
        return Log::Error("[ModelOverlay] The layer '{0}' has no template", layer.Name);
    Show(layer.Id, layer.Name, *layer.Prefab->Clone(modelRoot));
}

// The strings are taken by value because the coroutine still needs them after the wait, when the
// caller's arguments may be gone.
Async<> ModelOverlayToggle::SpawnBackendLayer(QString layerId, QString glbUrl)
{
    if (!viewer || !viewer->sceneObjectPlacementManager)
        co_return Log::Error("[ModelOverlay] No SceneObjectPlacementManager found to load layer GLB");
    const Ref models = viewer->sceneObjectPlacementManager->GetComponentInChildren<GltfAssetContentManager>();
    if (!models)
        co_return Log::Error("[ModelOverlay] No GltfAssetContentManager found");

    Log::Info("[ModelOverlay] Loading backend layer GLB: {0}", Engine::UrlForLog(glbUrl));
    loading.insert(layerId);
    // The user may leave the viewer meanwhile, as during the model's own download, and that calls this one off.
    const Engine::Cancellation leaving = viewer->ShowLoading();
    // The guard runs however the coroutine ends, an exception included. The loading display goes
    // only with the last download: if A and B are under way, the end of A leaves it up and the end
    // of B hides it.
    const auto endLoading = qScopeGuard([&] {
        loading.remove(layerId);
        if (loading.isEmpty() && !IsDestroyed() && viewer)
            viewer->HideLoading();
    });

    const auto source = std::make_shared<ModelData>();
    source->source = glbUrl;
    const auto fetched = co_await models->FetchContent(source, leaving);

    // The wait may end with the component destroyed, the viewer left or the layer switched off.
    // Content that was built by then is destroyed and not shown.
    if (IsDestroyed() || leaving.IsCancelled() || !switchedOn.contains(layerId)) {
        if (fetched.AssetContent)
            fetched.AssetContent->DestroyNode();
    } else if (fetched.IsOk()) {
        // The node is named by the layer's id, since only the address is kept for a backend layer.
        Show(layerId, layerId, *fetched.AssetContent->GetTransform());
        Log::Info("[ModelOverlay] Backend layer spawned: {0}", layerId);
    } else {
        Log::Error("[ModelOverlay] Failed to load backend layer GLB: {0}", Engine::UrlForLog(glbUrl));
        NotifyNegative("Request Error", "The layer could not be loaded.");
    }
}

// The first SceneObject below the root is used, or the root itself if there is none. The root must
// not be null, which OnLayerToggled checks before a layer is spawned.
Transform* ModelOverlayToggle::SpawnAnchor() const
{
    const auto* placed = modelRoot->GetComponentInChildren<SceneObject>();
    return placed ? placed->GetTransform() : modelRoot.Get();
}

void ModelOverlayToggle::Show(const QString& layerId, const QString& name, Transform& content)
{
    Transform* anchor = SpawnAnchor();
    if (!layersContainer) {
        // Beside "Project", and so in the same frame as the facility's own model.
        Transform* first = anchor->FirstChild();
        // A cloned template starts out below modelRoot and may itself be the anchor's first child.
        // It is ruled out here because the container would otherwise be created inside the content
        // that is about to move into it.
        layersContainer = (first && first != &content ? first : anchor)->CreateChild<Transform>("Layers");
        layersContainer->SetLayer(anchor->Layer());
    }
    content.SetParent(layersContainer);
    content.SetName(name);
    content.SetLayerRecursively(anchor->Layer());
    content.SetActive(true);
    spawnedLayers.insert(layerId, &content);
}

void ModelOverlayToggle::Remove(const QString& layerId)
{
    // For an id that has no node, take gives an empty reference and nothing is destroyed.
    if (const auto layer = spawnedLayers.take(layerId))
        layer->Destroy();
    // The container goes with the last layer, so no empty "Layers" node is left behind.
    if (spawnedLayers.isEmpty() && layersContainer)
        layersContainer->Destroy();
}

} // namespace Tillora
