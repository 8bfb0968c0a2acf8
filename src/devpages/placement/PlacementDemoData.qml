import QtQuick
import Tillora.AR

// What stands in the aisle when the placement demo opens, and what can be added. Poses are in the app's frame.
DemoSceneObjectDataParse {
    id: root

    function modelAsset(assetId, model, thumbnail) {
        return {
            assetId: assetId,
            assetType: "model",
            content: { modelUrl: root.ConfiguredUrl(model), thumbnailUrl: root.ConfiguredUrl(thumbnail) }
        }
    }

    demoAssetsJson: JSON.stringify([
        modelAsset("pump", "propUrl", "propThumbnailUrl"),
        modelAsset("crate", "crateUrl", "crateThumbnailUrl"),
        { assetId: "note", assetType: "annotation", content: { annotation: "Keep the aisle clear" } }
    ])
    demoObjectsJson: JSON.stringify([
        {
            id: "spare-pump", assetID: "pump", locked: false,
            transformMatrix: { orientation: "RowFirst", data: [1, 0, 0, 0.4,  0, 1, 0, 0,  0, 0, 1, 2.5,  0, 0, 0, 1] }
        },
        {
            id: "full-crate", assetID: "crate", locked: false,
            transformMatrix: { orientation: "ColumnFirst", data: [0.8, 0, -0.6, 0,  0, 1, 0, 0,  0.6, 0, 0.8, 0,  -0.6, 0, 1.2, 1] }
        },
        {
            id: "aisle-note", assetID: "note", locked: true,
            transformMatrix: { orientation: "RowFirst", data: [1, 0, 0, 0,  0, 1, 0, 1,  0, 0, 1, 1,  0, 0, 0, 1] }
        }
    ])
}
