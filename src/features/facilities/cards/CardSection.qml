import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Toolkit

// The cards of a `CardContainer` under an optional title, in two columns where there is room.
ColumnLayout {
    id: root

    readonly property alias container: logic
    property alias title: heading.text
    property Component delegate
    property alias emptyIcon: nothing.iconName

    spacing: Theme.spaceM

    CardContainer { id: logic; emptyStateCard: nothing.logic }

    SectionTitle { id: heading; visible: text !== "" }
    EmptyStateCard { id: nothing }
    CardList { model: logic.cards; delegate: root.delegate; columns: width > 560 ? 2 : 1; visible: !nothing.active; Layout.fillWidth: true }
}
