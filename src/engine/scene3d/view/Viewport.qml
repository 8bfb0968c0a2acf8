import QtQuick
import QtQuick3D

// What a SceneView draws with. The shaders do their own lighting, in the screen's colours.
View3D {
    id: root

    // Where highlights put their masks, which are outlined on top of the scene.
    readonly property alias outlines: masks
    property int outlineCount

    anchors.fill: parent
    enabled: false
    camera: lens
    environment: SceneEnvironment {
        antialiasingMode: root.parent && root.parent.antialiasing ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
        backgroundMode: SceneEnvironment.Transparent
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    PerspectiveCamera { id: lens }

    // Sees the masks alone, smoothed like the scene and each in a code of its outline, and turns them into outlines.
    View3D {
        anchors.fill: parent
        visible: root.outlineCount > 0
        camera: maskLens
        environment: SceneEnvironment {
            antialiasingMode: root.environment.antialiasingMode
            antialiasingQuality: root.environment.antialiasingQuality
            backgroundMode: SceneEnvironment.Transparent
            tonemapMode: SceneEnvironment.TonemapModeNone
            effects: OutlineEffect { viewWidth: root.width }
        }

        PerspectiveCamera {
            id: maskLens

            position: lens.position
            rotation: lens.rotation
            fieldOfView: lens.fieldOfView
            clipNear: lens.clipNear
            clipFar: lens.clipFar
        }
        Node { id: masks }
    }
}
