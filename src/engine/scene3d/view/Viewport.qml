import QtQuick
import QtQuick3D

// What a SceneView draws with. The shaders do their own lighting, in the screen's colours.
View3D {
    id: root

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
}
