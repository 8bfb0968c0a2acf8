/*
 * Read the media attached to a procedure's steps: a response holds a page of scene objects, and
 * each may embed an asset whose content describes the file. The same content is also the base of a
 * flat record that keeps the id beside it.
 */
#pragma once

#include "records/Paging.h"

namespace Tillora {

struct MediaAssetContent {
    qint64 size = 0;
    QString name;
    QString mime;
    QString source;
    QString thumb;
    QString optimized;
    QString filetype;
    QString status;
};
BOOST_DESCRIBE_STRUCT(MediaAssetContent, (), (size, name, mime, source, thumb, optimized, filetype, status))

struct MediaAssetData : MediaAssetContent {
    QString id;
};
BOOST_DESCRIBE_STRUCT(MediaAssetData, (MediaAssetContent), (id))

struct EmbeddedAsset {
    QString id;
    std::optional<MediaAssetContent> content;
};
BOOST_DESCRIBE_STRUCT(EmbeddedAsset, (), (id, content))

/// A picture, video or sound of a procedure's step.
struct SceneObjectWithAsset {
    QString id;
    int depthLevel = 0;
    int depthLevelOrder = 0;
    QString parentID;
    bool locked = false;
    // The asset and the content inside it can each be absent, so test both before reading a
    // source.
    std::optional<EmbeddedAsset> asset;
};
BOOST_DESCRIBE_STRUCT(SceneObjectWithAsset, (), (id, depthLevel, depthLevelOrder, parentID, locked, asset))

struct MediaSceneObjectsResponseData {
    std::optional<Paginatable<SceneObjectWithAsset>> SceneObjects;
};
BOOST_DESCRIBE_STRUCT(MediaSceneObjectsResponseData, (), (SceneObjects))

} // namespace Tillora
