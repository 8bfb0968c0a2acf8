import QtQuick
import QtQuick3D

// What a SceneView draws with. The shaders do their own lighting, in the screen's colours.
View3D {
    id: root

    // Where highlights put their masks, which are outlined on top of the scene.
    readonly property alias outlines: masks
    property int outlineCount
    // The part of the view that outlines can reach, and what the camera sees of it: the view sets both.
    property rect outlineArea
    property matrix4x4 outlineProjection
    // How many times finer, each way, the masks are drawn than the view.
    property int outlineSamples: 1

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

    // Sees the masks alone, each in a code of its outline, and turns them into outlines. It covers only the outlines'
    // area, so that its passes cost what they outline, and draws the masks finer than itself where its pixels are
    // coarse: its first pass turns the samples of each pixel into how much of it the masks cover.
    View3D {
        id: outlineView

        x: root.outlineArea.x
        y: root.outlineArea.y
        width: root.outlineArea.width * root.outlineSamples
        height: root.outlineArea.height * root.outlineSamples
        scale: 1 / root.outlineSamples
        transformOrigin: Item.TopLeft
        visible: root.outlineCount > 0 && width > 0 && height > 0
        camera: maskLens
        environment: SceneEnvironment {
            antialiasingMode: SceneEnvironment.NoAA
            backgroundMode: SceneEnvironment.Transparent
            tonemapMode: SceneEnvironment.TonemapModeNone
            effects: OutlineEffect { viewWidth: root.outlineArea.width; samples: root.outlineSamples }
        }

        CustomCamera {
            id: maskLens

            position: lens.position
            rotation: lens.rotation
            projection: root.outlineProjection
        }
        Node { id: masks }
    }
}
