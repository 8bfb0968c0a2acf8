import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit

GalleryPage {
    id: root

    property bool shown: false

    // A tile that plays the animators declared in it whenever the page's button is pressed.
    component Sample: Panel {
        id: sample

        property string text
        property bool shown
        property color color: Theme.accentSoft

        implicitWidth: 104
        implicitHeight: 72
        onShownChanged: sequencer.Run(shown)

        UIAnimationSequencer { id: sequencer; playSimultaneously: false }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: sample.color }
        Label { anchors.centerIn: parent; text: sample.text; font: Theme.label }
    }

    Button {
        id: play
        text: root.shown ? "Play back" : "Play all"
        Layout.fillWidth: true
        onClicked: {
            root.shown = !root.shown;
            bundle.Play(root.shown);
            flipper.Flip(!root.shown);
        }
    }
    Grid {
        columns: 3
        spacing: Theme.spaceXL
        Layout.alignment: Qt.AlignHCenter

        Sample { text: "Alpha"; shown: root.shown; AlphaAnimator { startAlpha: 1; endAlpha: 0.3 } }
        Sample { text: "Position"; shown: root.shown; PositionAnimator { endPosition: Qt.point(12, -12) } }
        Sample { text: "Height"; shown: root.shown; HeightAnimator { startHeight: 72; endHeight: 110 } }
        Sample { text: "Rotation"; shown: root.shown; UIRotationAnimator { endRotation: Qt.vector3d(0, 0, 15) } }
        Sample { text: "Scale"; shown: root.shown; UIScaleAnimator { endScale: Qt.vector3d(0.7, 0.7, 1) } }
        Sample { text: "Colour"; shown: root.shown; ColorAnimator { startColor: Theme.accentSoft; endColor: "#2F5C8A" } }
        Sample {
            text: "To target"
            shown: root.shown

            DynamicPositionAnimator { targetElement: goal; startPosition: Qt.point(0, 0) }
        }
        Item { id: goal; width: 104; height: 72 }
        Sample {
            text: "Loop"

            UIRotationAnimator { endRotation: Qt.vector3d(0, 0, 8); duration: 0.8; canLoop: true; loopOnEnable: true }
        }
        Sample {
            text: "Bundle"

            UIAnimator {
                id: bundle
                alphaAnimation { enabled: true; startAlpha: 1; endAlpha: 0.6 }
                scaleAnimation { enabled: true; endScale: Qt.vector3d(1.15, 1.15, 1) }
            }
        }
        Item {
            id: card
            width: 104
            height: 72

            ButtonFlipper { id: flipper; flipContainer: card; scanImageContainer: front; returnButtonContainer: back }
            Sample { id: front; text: "Scan" }
            Sample { id: back; text: "Return"; active: false }
        }
        LeafLogo {
            id: logo
            width: 104
            height: 72

            AnimationTrigger { animator: logo.leaves[2]; animationToPlay: "StartGrow" }
        }
    }
}
