#pragma once

#include "placement/objects/SceneObject.h"

namespace Tillora {

using ModelAssetList = std::vector<std::shared_ptr<IModelAssetContentData>>;

/// What the controls ask of the manipulator, and what it tells of its selection.
struct SceneObjectARManipulationEvents {
    /// In metres above the aligned position.
    static inline Event<float> OffsetValueChangeRequest;
    static inline Event<ObjectPivotDirection> OnPivotDirectionChangeRequest;
    static inline Event<AssetContent*> OnSpawnObjectPrefabRequest;
    static inline Event<std::shared_ptr<IModelAssetContentData>> OnSpawnModelAssetDataRequest;
    static inline Event<std::shared_ptr<ModelAssetList>> OnSetModelAssetsARList;
    static inline Event<> OnManipulationEnableRequest;
    static inline Event<> OnManipulationDisableRequest;
    static inline Event<> OnObjectEditRequest;
    static inline Event<> OnObjectDeleteRequest;

    static inline Event<SceneObject*> OnSceneObjectARSelected;
    static inline Event<SceneObject*> OnSceneObjectARDeselected;
    static inline Event<> OnCollectionSpawnCompleted;
};

} // namespace Tillora
