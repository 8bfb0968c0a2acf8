#pragma once

#include "engine/json/Describe.h"

#include <QMatrix4x4>

namespace Tillora {

/// Where an object stands and which asset it shows: all that the placement needs to know of it.
struct ISceneObjectData {
    virtual ~ISceneObjectData() = default;

    /// Local to the parent that the object is spawned under.
    virtual QMatrix4x4 GetTransformMatrix() const = 0;
    virtual void SetTransformMatrix(const QMatrix4x4& matrix) = 0;

    QString id;
    bool locked = false;
    QString assetID; ///< Empty for an object without content.
};

struct IAssetContentData {
    virtual ~IAssetContentData() = default;
};

struct IModelAssetContentData : IAssetContentData {
    virtual QString modelUrl() const = 0;
    virtual QString thumbnailUrl() const = 0;
};

struct IAnnotationAssetContentData : IAssetContentData {
    virtual QString annotation() const = 0;
};

struct IAssetData {
    virtual ~IAssetData() = default;

    /// What a scene object's `assetID` refers to.
    virtual QString assetId() const = 0;

    QString assetType;
    std::shared_ptr<IAssetContentData> content;
};

/// The face of the content's bounding box that rests on the placed object's origin.
enum class ObjectPivotDirection { Xplus, Xminus, Yplus, Yminus, Zplus, Zminus, Center, None };
BOOST_DESCRIBE_ENUM(ObjectPivotDirection, Xplus, Xminus, Yplus, Yminus, Zplus, Zminus, Center, None)

} // namespace Tillora
