import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.DevPages
import Tillora.Placement
import Tillora.Toolkit

// A procedure in the simulated site, with every visual that can lead through one.
ARDeveloperPage {
    id: root

    view.startFailed: lifecycle.failed
    view.camera.hiddenLayers: ["SceneObjectPlacementHidden"]

    ARLifecycleManager { id: lifecycle; arSession: root.view.session; arSessionOrigin: root.view.origin }
    SceneObjectPlacement { id: placement }
    ProcedureProps { id: props; cameraNode: root.view.cameraNode }
    InstructionPanel { id: instructions }
    GPUOcclusionChecker { id: occlusion; enabled: false; arCamera: root.view.camera; occlusionManager: root.view.occlusionManager }
    ProcedureDemo {
        id: demo
        placement: placement.manager
        instructions: instructions
        indicators: indicators.manager
        occlusion: occlusion
        section: props.section
        guides: props.guides
        machineHolder: props.machineHolder
        partHolder: props.partHolder
        pointerTemplate: props.pointerTemplate
        badgeTemplate: props.badgeTemplate
        panelTemplate: props.panelTemplate
        zoneTemplate: props.zoneTemplate
    }

    OffScreenIndicators { id: indicators; anchors.fill: parent; camera: root.view.camera; bottomInset: height - card.y }

    ControlCard {
        id: card
        view: root.view

        RowLayout {
            Label { text: demo.title; font: Theme.heading; Layout.fillWidth: true }
            Label { text: (demo.index + 1) + " of " + demo.count; font: Theme.caption; color: Theme.textMuted; visible: demo.count > 0 }
        }
        RowLayout {
            spacing: Theme.spaceS

            Paragraph { text: demo.description; muted: true; Layout.fillWidth: true }
            Repeater { model: demo.media; StepThumbnail {} }
        }
        RowLayout {
            spacing: Theme.spaceS
            visible: demo.mediaLoad.failed

            Icon { name: "error_outline"; color: Theme.danger; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Label { text: demo.mediaLoad.failureTitle; font: Theme.label; color: Theme.danger; Layout.fillWidth: true }
                Paragraph { text: demo.mediaLoad.failureText; font: Theme.caption; muted: true; Layout.fillWidth: true }
            }
        }
        Label {
            text: occlusion.occlusionText
            font: Theme.caption
            color: occlusion.isOccluded ? Theme.warning : Theme.textMuted
            visible: occlusion.enabled
            Layout.fillWidth: true
        }
        RowLayout {
            IconButton { text: "Previous step"; iconName: "chevron_left"; enabled: demo.index > 0; onClicked: demo.Show(demo.index - 1) }
            Button { text: "Instructions"; kind: Button.Secondary; enabled: demo.count > 0; Layout.fillWidth: true; onClicked: sheet.show(instructionsPage) }
            IconButton { text: "Visuals"; iconName: "tune"; onClicked: sheet.show(visualsPage) }
            IconButton { text: "Next step"; iconName: "chevron_right"; enabled: demo.index + 1 < demo.count; onClicked: demo.Show(demo.index + 1) }
        }
    }

    Sheet {
        id: sheet

        SheetPage {
            id: instructionsPage
            title: "Instructions"

            InstructionView { width: parent.width; logic: instructions }
        }
        SheetPage {
            id: visualsPage
            title: "Visuals"

            ColumnLayout {
                width: parent.width
                spacing: Theme.spaceS

                SectionTitle { text: "Guide" }
                SegmentedTabs { titles: ["Dots", "Line", "Both", "Trail", "Dashes"]; current: props.guide; onPicked: index => props.guide = index }
                SectionTitle { text: "Model in front of the camera" }
                SegmentedTabs { titles: ["Machine", "Part", "None"]; current: props.model; onPicked: index => props.model = index }
                Toggle { text: "Occlusion check"; on: occlusion.enabled; Layout.fillWidth: true; onClicked: occlusion.enabled = !on }
            }
        }
    }
}
