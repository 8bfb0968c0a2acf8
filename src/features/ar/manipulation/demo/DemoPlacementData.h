#pragma once

#include "records/scene/PlacementContract.h"

namespace Tillora {

struct DemoTransformMatrixParsedData {
    enum class TransformOrientationEnum { RowFirst, ColumnFirst };
    BOOST_DESCRIBE_NESTED_ENUM(TransformOrientationEnum, RowFirst, ColumnFirst)

    std::vector<float> data;
    TransformOrientationEnum orientation = TransformOrientationEnum::RowFirst;

    /// The identity, with a warning, unless there are exactly 16 numbers.
    QMatrix4x4 GetMatrix() const;
    void SetMatrix(const QMatrix4x4& matrix);
};
BOOST_DESCRIBE_STRUCT(DemoTransformMatrixParsedData, (), (data, orientation))

struct DemoSceneObjectData : ISceneObjectData {
    DemoTransformMatrixParsedData transformMatrix;

    QMatrix4x4 GetTransformMatrix() const override { return transformMatrix.GetMatrix(); }
    void SetTransformMatrix(const QMatrix4x4& matrix) override { transformMatrix.SetMatrix(matrix); }
};
BOOST_DESCRIBE_STRUCT(DemoSceneObjectData, (), (transformMatrix, id, locked, assetID))

struct DemoModelAssetContentData : IModelAssetContentData {
    QString model;
    QString thumbnail;

    QString modelUrl() const override { return model; }
    QString thumbnailUrl() const override { return thumbnail; }
};

struct DemoAnnotationAssetContentData : IAnnotationAssetContentData {
    QString text;

    QString annotation() const override { return text; }
};

struct DemoAssetData : IAssetData {
    QString id;

    QString assetId() const override { return id; }
};

using DemoSceneObjects = std::vector<std::shared_ptr<DemoSceneObjectData>>;
using DemoAssets = std::vector<std::shared_ptr<DemoAssetData>>;

/// Each gives an empty list, with an error in the log, for a text that it cannot read. Null entries are left out.
/// A text asset is missing when it is a null string.
namespace DemoSceneObjectDataJsonParser {

DemoSceneObjects ParseSceneObjectDataFromJson(const QString& text);
DemoSceneObjects ParseSceneObjectDataFromTextAsset(const QString& asset);
DemoAssets ParseAssetDataFromJson(const QString& text);
DemoAssets ParseAssetDataFromTextAsset(const QString& asset);

} // namespace DemoSceneObjectDataJsonParser
} // namespace Tillora
