#pragma once

#include "placement/content/AssetContentManager.h"
#include "placement/content/AssetManager.h"
#include "placement/objects/SceneObject.h"

namespace Tillora {

/// Makes placed objects from records, and keeps the list of them. `SceneObjectPlacement` declares one, ready wired.
/// A null parent means this component's own node.
class SceneObjectPlacementManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AssetContentManager* assetContentManager MEMBER assetContentManager)
    Q_PROPERTY(Tillora::AssetManager* assetManager MEMBER assetManager)
    Q_PROPERTY(Tillora::SceneObject* sceneObjectPrefab MEMBER sceneObjectPrefab)

public:
    AssetManager* GetAssetManager() const { return assetManager; }

    /// When the content cannot be had, or its load is called off, the object stays without: ask `HasValidAsset`.
    /// The result is empty only when the object was destroyed meanwhile.
    Async<Ref<SceneObject>> SpawnSceneObjectAsync(std::shared_ptr<ISceneObjectData> data, Node* parent,
                                                  ObjectPivotDirection direction = ObjectPivotDirection::Yminus,
                                                  Engine::Cancellation cancellation = {});
    SceneObject* SpawnSceneObjectNoAssetContent(const std::shared_ptr<ISceneObjectData>& data, Node* parent);
    SceneObject* SpawnSceneObjectCustomAssetContent(const std::shared_ptr<ISceneObjectData>& data,
                                                    AssetContent* content, Node* parent);
    SceneObject* SpawnAssetContent(AssetContent* content, Node* parent, ObjectPivotDirection direction, float offset);
    SceneObject* SpawnEmptySceneObject(Node* parent);

    static void AddAssetContentToObject(SceneObject* object, AssetContent* content, ObjectPivotDirection direction,
                                        float offset);
    Async<AssetContentFetchResult> FetchAssetContentAsync(std::shared_ptr<IAssetContentData> contentData,
                                                          Engine::Cancellation cancellation = {});

    std::vector<Ref<SceneObject>> GetAllPlacedObjects() const { return placedObjects; }
    void RemovePlacedObject(SceneObject* object);
    void ClearAllPlacedObjects();

    Ref<AssetContentManager> assetContentManager;
    Ref<AssetManager> assetManager;
    Ref<SceneObject> sceneObjectPrefab;

protected:
    void OnEnable() override;
    void OnDestroy() override { ClearAllPlacedObjects(); }

private:
    std::vector<Ref<SceneObject>> placedObjects;
};

} // namespace Tillora
