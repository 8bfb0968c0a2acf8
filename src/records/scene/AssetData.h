#pragma once

#include "records/people/User.h"
#include "records/scene/PlacementContract.h"

namespace Tillora {

/// The content of a 3D model asset.
struct ModelData : IModelAssetContentData {
    qint64 size = 0;
    QString name;
    QString mime;
    QString source;
    QString thumb;
    QString status;

    QString modelUrl() const override { return source; }
    QString thumbnailUrl() const override { return thumb; }

    static constexpr Engine::Json::Key JsonKeys[] = {
        {"source", "source"}, {"source", "modelUrl"}, {"thumb", "thumb"}, {"thumb", "thumbnailUrl"}};
};
BOOST_DESCRIBE_STRUCT(ModelData, (), (size, name, mime, source, thumb, status))

/// An asset of a scene. Only a "model" has content.
struct AssetData : IAssetData {
    QString id;
    std::optional<User> creator;

    QString assetId() const override { return id; }

    void AfterRead(const Engine::Json::Reader& source);
};
BOOST_DESCRIBE_STRUCT(AssetData, (), (id, assetType, creator))

} // namespace Tillora
