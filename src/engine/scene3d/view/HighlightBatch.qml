import QtQuick
import QtQuick3D

// The highlight of one merged mesh. The shape is first drawn in front of everything, which masks it in the depth
// buffer; copies of it, each shifted on the screen and just behind the mask, then show only as a rim around it.
Node {
    id: root

    required property Item view
    property Geometry geometry
    readonly property QtObject surface: root
    property bool blended
    property bool doubleSided
    property int order

    property vector4d outlineColor
    property real outlinePixels
    property vector4d glowColor
    property real glowPixels
    property vector4d rimColor
    property vector4d fillColor

    readonly property int outlineCopies: 8
    readonly property int glowCopies: 12

    function shift(turns: real, pixels: real): vector2d {
        const angle = 2 * Math.PI * turns;
        return Qt.vector2d(2 * pixels * Math.cos(angle) / view.width, 2 * pixels * Math.sin(angle) / view.height);
    }

    component Pass: Model {
        property alias fill: pass.fill
        property alias rim: pass.rim
        property alias shift: pass.shift
        property alias masks: pass.masks

        castsShadows: false
        receivesShadows: false
        materials: CustomMaterial {
            id: pass

            property vector4d fill
            property vector4d rim
            property vector2d shift
            property bool masks

            shadingMode: CustomMaterial.Unshaded
            vertexShader: "qrc:/scene3d/shaders/Highlight.vert"
            fragmentShader: "qrc:/scene3d/shaders/Highlight.frag"
            cullMode: Material.NoCulling
            depthDrawMode: masks ? Material.AlwaysDepthDraw : Material.NeverDepthDraw
            sourceBlend: CustomMaterial.One
            destinationBlend: CustomMaterial.OneMinusSrcAlpha
        }
    }

    Pass { geometry: root.geometry; depthBias: -1000; masks: true; fill: root.fillColor; rim: root.rimColor }

    Repeater3D {
        model: root.glowColor.w > 0 ? root.glowCopies : 0

        Pass {
            required property int index

            geometry: root.geometry
            depthBias: -1100
            fill: root.glowColor.times(Qt.vector4d(1, 1, 1, 2 / root.glowCopies))
            shift: root.shift(index / root.glowCopies, root.glowPixels * (index % 2 ? 0.7 : 1))
        }
    }

    Repeater3D {
        model: root.outlineColor.w > 0 ? root.outlineCopies : 0

        Pass {
            required property int index

            geometry: root.geometry
            depthBias: -1200
            fill: root.outlineColor
            shift: root.shift(index / root.outlineCopies, root.outlinePixels)
        }
    }
}
