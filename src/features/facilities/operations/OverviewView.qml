import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Toolkit

// The look of an `OverviewPage`.
ContentPage {
    id: root

    required property OverviewPage page
    readonly property alias container: cards.container
    property alias hint: hintText.text
    property Component delegate
    property alias emptyIcon: cards.emptyIcon

    active: false
    title: page.operationTypeText
    onBack: page.Close()

    Chip { iconName: "place"; text: root.page.sectionText; visible: text !== ""; Layout.maximumWidth: parent.width }
    Paragraph { id: hintText; muted: true; Layout.fillWidth: true }
    LoadingIndicator { active: root.page.loading }
    CardSection { id: cards; delegate: root.delegate }
}
