/*
 * Records for querying a scene's objects and assets, together or one kind at a time. Filters go
 * out, and pages of shared pointers come back, so copies of a list refer to the same objects. An
 * object and its asset arrive in separate lists, joined by the object's `assetID`.
 */
#pragma once

#include "records/Paging.h"
#include "records/scene/AssetData.h"
#include "records/scene/SceneObjectData.h"

namespace Tillora {

// An unset field and an empty list are different values here: a default `depthLevels` holds
// nothing, while one set to an empty vector counts as given.
struct SceneObjectsFilter {
    std::optional<QString> sceneID;
    std::optional<QString> parentID;
    std::optional<std::vector<int>> depthLevels;
    std::optional<QStringList> localizationProviderIDs;
    std::optional<QString> localizationProviderType;
    std::optional<QString> creatorID;
    std::optional<bool> locked;
    std::optional<QStringList> sceneObjectIDs;
    std::optional<QStringList> assetIDs;
    std::optional<QStringList> assetTypes;
    std::optional<QStringList> metadataSchemaDefinitionNames;
    std::optional<QString> order;
    std::optional<QString> orderby;
    std::optional<bool> includeDescendants;
};
BOOST_DESCRIBE_STRUCT(SceneObjectsFilter, (),
                      (sceneID, parentID, depthLevels, localizationProviderIDs, localizationProviderType, creatorID,
                       locked, sceneObjectIDs, assetIDs, assetTypes, metadataSchemaDefinitionNames, order, orderby,
                       includeDescendants))

struct AssetFilter {
    std::optional<QStringList> assetIDs;
    std::optional<QStringList> assetTypes;
    std::optional<QString> sceneID;
    std::optional<QString> creatorID;
    // The one field that starts set: a default filter already asks for "ready" models. Reset it to
    // name no status.
    std::optional<QString> modelStatus = QStringLiteral("ready");
    std::optional<QString> order;
    std::optional<QString> orderby;
};
BOOST_DESCRIBE_STRUCT(AssetFilter, (), (assetIDs, assetTypes, sceneID, creatorID, modelStatus, order, orderby))

/// Sent whole, as the variables of the scene query.
struct RetrieveSceneParams {
    // Qualified because the member bears its type's name, which would otherwise change meaning
    // within the struct. `AssetsFilter` differs from AssetFilter and needs no such care.
    std::optional<Tillora::SceneObjectsFilter> SceneObjectsFilter;
    std::optional<AssetFilter> AssetsFilter;
};
BOOST_DESCRIBE_STRUCT(RetrieveSceneParams, (), (SceneObjectsFilter, AssetsFilter))

/// The session store keeps one, whose pages are empty until a scene has been loaded.
struct RetrieveSceneResponseData {
    // Held directly, not as an optional, so a caller can go through the page without first testing
    // that it exists.
    Paginatable<std::shared_ptr<SceneObjectData>> SceneObjects;
    Paginatable<std::shared_ptr<AssetData>> Assets;
};
BOOST_DESCRIBE_STRUCT(RetrieveSceneResponseData, (), (SceneObjects, Assets))

struct SceneObjectsResponseData {
    // Optional, unlike the page of the combined response above: test it before use.
    std::optional<Paginatable<std::shared_ptr<SceneObjectData>>> SceneObjects;
};
BOOST_DESCRIBE_STRUCT(SceneObjectsResponseData, (), (SceneObjects))

struct RetrieveAssetsResponseData {
    std::optional<Paginatable<std::shared_ptr<AssetData>>> Assets;
};
BOOST_DESCRIBE_STRUCT(RetrieveAssetsResponseData, (), (Assets))

} // namespace Tillora
