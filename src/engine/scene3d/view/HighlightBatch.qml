import QtQuick
import QtQuick3D

// The highlight of one merged mesh. The shape is drawn in front of everything, which masks it in the depth buffer;
// copies of it, each shifted on the screen and just behind the mask, then show only as a glow around it. Its outline is
// drawn by the view from a second mask, which holds the outline's colour and width. A veil in the outline's colour,
// with no glow or rim to draw, is drawn from that mask too, so that the shape is drawn once less.
Node {
    id: root

    required property Item view
    property Geometry geometry
    property Geometry maskGeometry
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

    readonly property int glowCopies: 12
    readonly property bool veilInMask: glowColor.w <= 0 && rimColor.w <= 0
        && (fillColor.w <= 0 || fillColor.toVector3d().fuzzyEquals(outlineColor.toVector3d()))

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
            // The glow is masked by the front faces alone, and so is the veil.
            cullMode: masks && !root.doubleSided ? Material.BackFaceCulling : Material.NoCulling
            depthDrawMode: masks ? Material.AlwaysDepthDraw : Material.NeverDepthDraw
            sourceBlend: CustomMaterial.One
            destinationBlend: CustomMaterial.OneMinusSrcAlpha
        }
    }

    Pass {
        visible: !root.veilInMask
        geometry: root.geometry
        depthBias: -1000
        masks: true
        fill: root.fillColor
        rim: root.rimColor
    }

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

    Model {
        parent: root.view.outlines
        visible: root.visible && (root.outlineColor.w > 0 || root.veilInMask && root.fillColor.w > 0)
        position: root.position
        rotation: root.rotation
        scale: root.scale
        geometry: root.maskGeometry
        castsShadows: false
        receivesShadows: false
        materials: CustomMaterial {
            // The colour in five bits a channel, and in the three bits left in each: the strength in thirds, plus
            // four times the width in half pixels, plus 52 times the veil's strength in sevenths.
            property vector4d code: {
                const strength = Math.round(root.outlineColor.w * 3);
                const width = Math.round(Math.min(root.outlinePixels, 6) * 2);
                const veil = root.veilInMask ? Math.round(root.fillColor.w * 7) : 0;
                const extra = strength + 4 * width + 52 * veil;
                const channel = (value, part) => (Math.round(value * 31) * 8 + (extra >> (3 * part)) % 8) / 255;
                return Qt.vector4d(channel(root.outlineColor.x, 0), channel(root.outlineColor.y, 1),
                                   channel(root.outlineColor.z, 2), 1);
            }

            shadingMode: CustomMaterial.Unshaded
            fragmentShader: "qrc:/scene3d/shaders/OutlineMask.frag"
            cullMode: root.doubleSided ? Material.NoCulling : Material.BackFaceCulling
        }

        Component.onCompleted: ++root.view.outlineCount
        Component.onDestruction: {
            if (root.view)
                --root.view.outlineCount;
        }
    }
}
