/*
 * Spawns scene objects from records, from ready content or empty, and keeps a list of them. Every
 * way of spawning goes through SpawnEmptySceneObject, which clones the prefab and lists the copy,
 * and content is attached in AddAssetContentToObject. The asynchronous way places the object first
 * and then looks up, fetches and attaches its content, so callers can get an object that has none.
 * The destruction event takes objects off the list again.
 */
#include "placement/objects/SceneObjectPlacementManager.h"

namespace Tillora {

void SceneObjectPlacementManager::OnEnable()
{
    // The event is static, so it also reports objects that this manager did not place; those match
    // nothing in the list.
    Listen(SceneObjectPlacementEvents::OnSceneObjectDestroyed, &SceneObjectPlacementManager::RemovePlacedObject);
}

Async<Ref<SceneObject>> SceneObjectPlacementManager::SpawnSceneObjectAsync(std::shared_ptr<ISceneObjectData> data,
                                                                           Node* parent, ObjectPivotDirection direction,
                                                                           Engine::Cancellation cancellation)
{
    // Held as a Ref because the object may be destroyed while the content is being fetched.
    const Ref object = SpawnSceneObjectNoAssetContent(data, parent);
    if (data->assetID.isEmpty()) {
        Log::Info("no asset content found in scene object. skipping asset content fetching.");
        co_return object;
    }
    const auto record = assetManager->GetAssetDataById(data->assetID);
    if (!record) {
        Log::Error(
            "Could not find asset data with ID {0}. Make sure the asset data are registered in the Asset manager by "
            "calling: GetAssetManager().RegisterNewAssetDataCollection in the object placement manager",
            data->assetID);
        co_return object;
    }

    const auto fetched = co_await FetchAssetContentAsync(record->content, cancellation);
    if (!fetched.IsOk()) {
        // A load that was called off is no error; the object is returned without content.
        if (!cancellation.IsCancelled())
            Log::Error("Failed to fetch object asset");
    } else if (!object) {
        // The object went away during the fetch, so nothing else would take over the content that
        // has just arrived.
        fetched.AssetContent->DestroyNode();
    } else {
        AddAssetContentToObject(object, fetched.AssetContent, direction, 0);
        // Has to follow the attachment, which is what gives the object its asset.
        object->GetAsset()->SetData(record);
    }
    co_return object;
}

SceneObject* SceneObjectPlacementManager::SpawnSceneObjectNoAssetContent(const std::shared_ptr<ISceneObjectData>& data,
                                                                         Node* parent)
{
    auto* object = SpawnEmptySceneObject(parent);
    object->RegisterData(data);
    object->ApplyMatrixToTransform(data->GetTransformMatrix());
    return object;
}

SceneObject*
SceneObjectPlacementManager::SpawnSceneObjectCustomAssetContent(const std::shared_ptr<ISceneObjectData>& data,
                                                                AssetContent* content, Node* parent)
{
    auto* object = SpawnSceneObjectNoAssetContent(data, parent);
    AddAssetContentToObject(object, content, ObjectPivotDirection::Yminus, 0);
    return object;
}

SceneObject* SceneObjectPlacementManager::SpawnAssetContent(AssetContent* content, Node* parent,
                                                            ObjectPivotDirection direction, float offset)
{
    auto* object = SpawnEmptySceneObject(parent);
    AddAssetContentToObject(object, content, direction, offset);
    return object;
}

SceneObject* SceneObjectPlacementManager::SpawnEmptySceneObject(Node* parent)
{
    auto* transform = sceneObjectPrefab->GetTransform()->Clone(parent ? parent : GetNode());
    transform->SetTag("ObjectPlaceParent");
    // Drops the pose that came with the prefab; a matrix from a record is applied only after this.
    transform->SetLocal({}, {});
    transform->SetActive(true);
    return placedObjects.emplace_back(transform->GetComponent<SceneObject>());
}

void SceneObjectPlacementManager::AddAssetContentToObject(SceneObject* object, AssetContent* content,
                                                          ObjectPivotDirection direction, float offset)
{
    if (object->HasValidAsset()) {
        Log::Info("Found existing asset in scene object. Clearing it");
        object->ClearAsset();
    }
    // Content that already carries an Asset keeps it.
    auto* asset = content->GetNode()->GetOrAddComponent<Asset>();
    // Must be set before AddAsset, which measures the content through this field.
    asset->Content = content;
    object->AddAsset(asset, direction, offset);
    // Fetched model content arrives inactive and on the hidden layer. Both are undone only now,
    // when it has its place below the anchor, so it does not appear elsewhere first.
    content->SetLayerRecursively(SceneObjectConstants::SceneObjectPlacementVisibleLayer);
    content->SetNodeActive(true);
    // Comes last because the box is measured from the content's placed position.
    object->CreateBoxColliderFromAsset();
}

Async<AssetContentFetchResult>
SceneObjectPlacementManager::FetchAssetContentAsync(std::shared_ptr<IAssetContentData> contentData,
                                                    Engine::Cancellation cancellation)
{
    // An asset can be registered without a content record; the message then travels in the result
    // as well as to the log.
    if (!contentData) {
        const QString error = "Could not find assetId in the asset manager. make sure to register the assets";
        Log::Error("{0}", error);
        co_return {.FetchFailError = error};
    }
    co_return co_await assetContentManager->FetchContent(contentData, cancellation);
}

void SceneObjectPlacementManager::RemovePlacedObject(SceneObject* object)
{
    // Entries whose object is already gone are swept out along the way.
    std::erase_if(placedObjects, [object](const auto& placed) { return !placed || placed == object; });
}

void SceneObjectPlacementManager::ClearAllPlacedObjects()
{
    // The list is emptied before the loop, since destroying an object raises the event that makes
    // RemovePlacedObject erase from it. Looping over the member itself could invalidate the
    // iteration.
    for (const auto& object : std::exchange(placedObjects, {})) {
        if (object)
            object->DestroyNode();
    }
}

} // namespace Tillora
