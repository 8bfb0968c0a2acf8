/*
 * Shows a model as a translucent hologram below the scanned anchor. Show finds the model's
 * address, if need be by asking the backend for the facility, then wakes the wrapper that already
 * holds this model or fetches the file and builds a new one. It is a coroutine, so Clear or
 * destruction may come during each wait; it checks for both on resuming, with a count of clears to
 * tell whether it is stale. The loading flag keeps a second run from starting meanwhile.
 */
#include "features/ar/hologram/ARHolographicModelController.h"

#include "backend/RequestFailure.h"
#include "backend/requests/ProjectRequests.h"
#include "core/DataManager.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

constexpr auto Title = "Holographic View";

/// The root's own mirror in Z and this one in X make a half turn about the vertical axis.
void PlaceBelow(Engine::Transform& wrapper, Engine::Transform& root)
{
    wrapper.SetParent(&root);
    // With both mirrors a point at (1, 0, 2) lands at (-1, 0, -2): a turn and no reflection, so
    // faces are not turned inside out.
    wrapper.SetLocal({}, {}, {-1, 1, 1});
}

} // namespace

void ARHolographicModelController::OnWake()
{
    if (!gltfManager)
        gltfManager = GetNode()->GetOrAddComponent<GltfAssetContentManager>();
}

std::optional<QString> ARHolographicModelController::ResolveCurrentModelUrl()
{
    const auto& project = Data().CurrentProjectDetails;
    if (project && !project->GlbUrl.isEmpty())
        return project->GlbUrl;
    const auto& asset = Data().SelectedModelViewerAsset;
    // The cast gives null for an asset that is not a model, which then counts as no address.
    const auto model = asset ? std::dynamic_pointer_cast<IModelAssetContentData>(asset->content) : nullptr;
    if (model && !model->modelUrl().isEmpty())
        return model->modelUrl();
    return std::nullopt;
}

std::optional<QString> ARHolographicModelController::ResolveModelUrl() const
{
    if (!facilityModel || facilityModel->first != facilityId)
        return ResolveCurrentModelUrl();
    // A facility known to have no model ends the search here; falling back would show the current
    // project's model in its place.
    if (facilityModel->second.isEmpty())
        return std::nullopt;
    return facilityModel->second;
}

bool ARHolographicModelController::NeedsFacilityDetails() const
{
    const auto& project = Data().CurrentProjectDetails;
    // A fetched facility counts as known even if its address is empty, so it is not asked for
    // again on each Show.
    const bool known = (project && project->Id == facilityId) || (facilityModel && facilityModel->first == facilityId);
    return !facilityId.isEmpty() && !known;
}

Async<bool> ARHolographicModelController::FetchFacilityModel()
{
    // The id may change during the wait, so the answer is filed under the one that was asked for.
    const QString id = facilityId;
    const auto result = co_await ProjectRequests::RetrieveProject({.projectID = id});
    // Once destroyed, no member may be touched, so this comes before the result is handled.
    if (IsDestroyed())
        co_return false;
    const bool accepted = Accepted(result, &RetrieveProjectResponseData::Project,
                                   {.logPrefix = "[ARHolographicModel] Failed to retrieve the facility's details: ",
                                    .title = Title,
                                    .text = "Failed to load 3D model.",
                                    .keepOverlay = true});
    if (accepted)
        facilityModel.emplace(id, result.ResponseData->Project->GlbUrl);
    co_return accepted;
}

void ARHolographicModelController::SetAnchorRoot(Engine::Transform* root)
{
    anchorRoot = root;
    // A model that is already built moves to the new anchor without another load.
    EnsureWrapperParented();
}

void ARHolographicModelController::Toggle()
{
    if (IsVisible())
        Hide();
    else
        Show();
}

Async<> ARHolographicModelController::Show()
{
    if (isLoading)
        co_return;
    if (!anchorRoot)
        co_return Log::Warning("[ARHolographicModel] No anchor root set — scan an anchor first.");
    // Taken before the first wait: if it was 2 and Clear makes it 3, the resumed run sees the
    // difference and stops.
    const int clearsBefore = clears;
    if (NeedsFacilityDetails()) {
        SetLoading(true);
        const bool fetched = co_await FetchFacilityModel();
        // A stale run leaves the loading flag alone, since Clear has reset it and a newer Show may
        // have set it again.
        if (IsDestroyed() || clears != clearsBefore)
            co_return;
        SetLoading(false);
        if (!fetched)
            co_return;
    }
    const auto url = ResolveModelUrl();
    if (!url) {
        Log::Warning("[ARHolographicModel] No GLB URL available on current project.");
        co_return NotifyNegative(Title, "No 3D model is available for this project.");
    }
    // Hide only switches the wrapper off, so the same model comes back without a fetch.
    if (wrapper && loadedUrl == *url) {
        EnsureWrapperParented();
        wrapper->SetActive(true);
        co_return emit changed();
    }

    SetLoading(true);
    const bool fetched = co_await gltfManager->FetchGltAsset(*url);
    if (IsDestroyed() || clears != clearsBefore)
        co_return;
    SetLoading(false);
    if (!fetched) {
        Log::Error("[ARHolographicModel] Failed to fetch GLB at {0}", *url);
        co_return NotifyNegative(Title, "Failed to load 3D model.");
    }
    // The anchor was tested at the start, but it may have gone during the waits.
    if (!anchorRoot)
        co_return Log::Warning("[ARHolographicModel] The section was left while its model loaded.");
    if (const auto* content = CachedModelContent(*url))
        Build(*content, *url);
}

/// The cache's own entry: a failed load leaves an empty node of the same name behind.
Engine::Transform* ARHolographicModelController::CachedModelContent(const QString& url) const
{
    const auto* entry = gltfManager->GetGltfAsset(url);
    auto* content = entry ? entry->GetComponentInChildren<ModelAssetContent>() : nullptr;
    if (!content) {
        Log::Error("[ARHolographicModel] Cached GLB has no ModelAssetContent child (cacheEntry={0}, manager "
                   "children={1}).",
                   entry ? entry->Name() : "null", gltfManager->GetNode()->Children().size());
    }
    return content ? content->GetTransform() : nullptr;
}

void ARHolographicModelController::Build(const Engine::Transform& content, const QString& url)
{
    if (wrapper)
        wrapper->Destroy();
    wrapper = anchorRoot->CreateChild<Engine::Transform>(WrapperName);
    PlaceBelow(*wrapper, *anchorRoot);
    spawned = content.Clone(wrapper);
    // Runs after the clone is attached, so that the clone's nodes get the layer too.
    wrapper->SetLayerRecursively(Engine::Layers::Default);
    spawned->SetActive(true);
    // Recorded only once the clone exists, as Show takes a match to mean that the wrapper holds
    // this model.
    loadedUrl = url;
    ApplyHologramMaterial(*spawned);
    emit changed();
}

void ARHolographicModelController::EnsureWrapperParented() const
{
    if (wrapper && anchorRoot)
        PlaceBelow(*wrapper, *anchorRoot);
}

void ARHolographicModelController::Hide()
{
    // Before the first build there is nothing to hide. A load under way is not cancelled here;
    // Clear does that.
    if (!wrapper)
        return;
    wrapper->SetActive(false);
    emit changed();
}

void ARHolographicModelController::Clear()
{
    // Marks every waiting Show as stale, so none of them can build into the emptied state.
    ++clears;
    if (wrapper)
        wrapper->Destroy();
    wrapper = nullptr;
    spawned = nullptr;
    // The next build makes a new material from the colour and alpha set by then.
    hologramMaterial.reset();
    anchorRoot = nullptr;
    loadedUrl.clear();
    // Lets a new Show start at once, even while an old one still waits for its download.
    isLoading = false;
    emit changed();
}

void ARHolographicModelController::ApplyHologramMaterial(const Node& object)
{
    // One material serves all renderers and is kept for later builds until Clear.
    if (!hologramMaterial)
        hologramMaterial = CreateHologramMaterial();
    for (auto* renderer : object.GetComponentsInChildren<Engine::Renderer>())
        renderer->FillMaterials(hologramMaterial);
}

Engine::MaterialPtr ARHolographicModelController::CreateHologramMaterial() const
{
    QColor color = hologramColor;
    // Replaces whatever alpha hologramColor carries.
    color.setAlphaF(hologramAlpha);
    auto material = Engine::Material::Unlit(color);
    // Drawn with the transparent objects, after the opaque ones, so that the scene behind shows
    // through.
    material->SetRenderQueue(Engine::Material::TransparentQueue);
    return material;
}

} // namespace Tillora
