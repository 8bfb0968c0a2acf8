import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

GalleryPage {
    component Entry: Panel {
        property alias text: button.text

        Layout.fillWidth: true

        Button { id: button; width: parent.width; kind: Button.Quiet; onClicked: link.Click() }
        OpenURLOnClick { id: link }
    }
    component Header: Button {
        readonly property alias arrow: arrow

        width: parent.width
        kind: Button.Secondary

        Icon { id: arrow; anchors { right: parent.right; margins: Theme.spaceM; verticalCenter: parent.verticalCenter } name: "expand_less" }
    }
    component Shadow: Panel {
        readonly property alias sequencer: sequencer

        width: 10
        height: parent.height

        UIAnimationSequencer { id: sequencer }
        AlphaAnimator { startAlpha: 0.1; endAlpha: 0.8; duration: 0.8 }
        Rectangle { anchors.fill: parent; radius: 5; color: Theme.accent }
    }

    SectionTitle { text: "Flow layout" }
    FlowLayoutGroup {
        childAlignment: alignment.currentIndex
        Layout.fillWidth: true

        Repeater {
            model: ["Irrigation", "Harvest", "Pest control", "Seedlings", "Climate", "Maintenance", "Soil"]

            Chip { required property string modelData; text: modelData }
        }
    }
    Dropdown { id: alignment; model: ["Left", "Centre", "Right"]; Accessible.name: "Alignment"; Layout.fillWidth: true }

    SectionTitle { text: "Folding buttons" }
    Panel {
        Layout.fillWidth: true

        DropdownButtonLogic { id: plain; managedButtons: [manual]; drobdownButtonArrow: plainHeader.arrow }
        Header { id: plainHeader; text: "At once"; onClicked: plain.DropdownSwitch() }
    }
    Entry { id: manual; text: "Open a web page" }
    Panel {
        Layout.fillWidth: true

        DropdownButtonAnimation { id: animated; managedButtons: [guide]; drobdownButtonArrow: animatedHeader.arrow }
        Header { id: animatedHeader; text: "Animated"; onClicked: animated.DropdownSwitch() }
    }
    Entry { id: guide; text: "Open it from here, too" }

    SectionTitle { text: "Linked sizes" }
    Column {
        spacing: Theme.spaceS
        Layout.fillWidth: true

        UISizeLinker { sourceRectTransform: history; targetRectTransform: draft; targetMinSize: 50 }
        Surface { id: history; width: parent.width; height: 110; Label { text: "Shrinks as the text below grows"; muted: true } }
        TextBox { id: draft; width: parent.width; multiline: true; placeholder: "Write a few lines" }
    }

    SectionTitle { text: "Small widgets" }
    Toggle {
        text: "Pulsing shadows"
        trackColor: themes.theme
        Layout.fillWidth: true
        onClicked: on = !on
        onOnChanged: {
            themes.OnToggleValueChanged(on);
            shadows.enabled = on;
        }

        ToggleClick { id: themes; themeWhenOn: Theme.info; themeWhenOff: Theme.outline }
    }
    Item {
        implicitHeight: 56
        Layout.fillWidth: true

        PanelShadowContainer { id: shadows; enabled: false; leftShadow: left.sequencer; rightShadow: right.sequencer }
        Shadow { id: left }
        Shadow { id: right; anchors.right: parent.right }
        Button { anchors.centerIn: parent; kind: Button.Secondary; text: "Red, then green"; textColor: probe.color; onClicked: probe.Click() }
        ClickProbe { id: probe }
    }
}
