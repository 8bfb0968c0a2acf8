import QtQuick
import Tillora.Placement
import Tillora.Scene3D

// A placement manager with all that it needs. Wire `manager`.
Node3D {
    readonly property alias manager: placementManager
    // The layer of each placed object's own node, and so of its collider.
    property alias objectLayer: objectTemplate.layer

    name: "SceneObjectPlacement"

    SceneObjectPlacementManager {
        id: placementManager

        assetManager: registry
        assetContentManager: contents
        sceneObjectPrefab: sceneObject
    }
    AssetManager { id: registry }
    AssetContentManager { id: contents; modelAssetManager: models; annotationAssetManager: annotations }
    ModelAssetContentManager { id: models; gltfAssetContentManager: gltf }
    AnnotationAssetContentManager { id: annotations; annotationAssetContentPrefab: annotation }

    Node3D { name: "ModelCache"; GltfAssetContentManager { id: gltf } }
    Node3D { id: objectTemplate; name: "SceneObject"; active: false; SceneObject { id: sceneObject } }
    Node3D { name: "Annotation"; active: false; AnnotationAssetContent { id: annotation } }
}
