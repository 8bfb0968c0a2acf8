#pragma once

#include "records/scene/AssetData.h"

namespace Tillora {

// A facility's building model, in the form in which the viewer places it. Neither record is sent.

class GlbUrlSceneObjectData : public ISceneObjectData {
public:
    GlbUrlSceneObjectData(const QString& objectId, const QString& assetId)
    {
        id = objectId;
        assetID = assetId;
    }

    QMatrix4x4 GetTransformMatrix() const override { return transform; }
    void SetTransformMatrix(const QMatrix4x4& matrix) override { transform = matrix; }

private:
    QMatrix4x4 transform;
};

class GlbUrlAssetData : public IAssetData {
public:
    GlbUrlAssetData(const QString& assetId, const QString& glbUrl)
        : id(assetId)
    {
        auto model = std::make_shared<ModelData>();
        model->source = glbUrl;
        content = std::move(model);
        assetType = QStringLiteral("model");
    }

    QString assetId() const override { return id; }

private:
    QString id;
};

} // namespace Tillora
