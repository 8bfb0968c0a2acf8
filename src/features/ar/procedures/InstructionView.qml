import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Facilities
import Tillora.Toolkit

// Shows an `InstructionPanel`.
ColumnLayout {
    id: root

    required property InstructionPanel logic

    spacing: Theme.spaceS

    Paragraph { text: root.logic.procedureTitleText; font: Theme.title; Layout.fillWidth: true }
    RowLayout {
        visible: root.logic.estimatedTimeText !== ""

        Icon { name: "schedule"; size: 18; color: Theme.textMuted }
        Label { text: root.logic.estimatedTimeText; color: Theme.textMuted; Layout.fillWidth: true }
    }

    SectionTitle { text: "Tools"; visible: tools.count > 0 }
    Repeater {
        id: tools
        model: root.logic.toolContainer

        Paragraph {
            required property string modelData

            text: modelData
            Layout.fillWidth: true
        }
    }

    SectionTitle { text: "Warnings"; visible: root.logic.warningContainer.count > 0 }
    Repeater {
        model: root.logic.warningContainer

        ProcedureItemRow { iconName: "warning"; tone: Theme.warning; Layout.fillWidth: true }
    }

    SectionTitle { text: "Hints"; visible: root.logic.hintContainer.count > 0 }
    Repeater {
        model: root.logic.hintContainer

        ProcedureItemRow { Layout.fillWidth: true }
    }
}
