import QtQuick
import QtQuick.Layouts
import Tillora.Shell
import Tillora.Toolkit

Page {
    readonly property alias logic: settings

    component ViewModeCard: Card {
        id: option

        property bool selected
        property string iconName
        property string description

        color: selected ? Theme.accentSoft : Theme.surface
        borderColor: selected ? Theme.accent : Theme.outline
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected
        Layout.fillWidth: true

        contentItem: RowLayout {
            spacing: Theme.spaceL

            IconBadge { iconName: option.iconName; size: 48 }
            ColumnLayout {
                spacing: 2

                Label { text: option.text; font: Theme.heading; Layout.fillWidth: true }
                Paragraph { text: option.description; font: Theme.caption; muted: true; Layout.fillWidth: true }
            }
            Icon { name: option.selected ? "check_circle" : "radio_button_unchecked"; color: option.selected ? Theme.accent : Theme.textMuted }
        }
    }

    active: false

    SettingsPanelLogic { id: settings }
    PageHeader { title: "Settings"; onBack: settings.CloseSettingsPanel() }
    SectionTitle { text: "View mode" }

    ViewModeCard {
        id: normalViewCard
        text: "Normal view"
        iconName: "dashboard"
        description: "Plan and follow all tasks, and manage the facilities."
        selected: !settings.workerViewSelected
        onClicked: settings.OnNormalViewCardClicked()
    }
    ViewModeCard {
        id: workerViewCard
        text: "Worker view"
        iconName: "engineering"
        description: "Open a facility and see today's work there."
        selected: settings.workerViewSelected
        onClicked: settings.OnWorkerViewCardClicked()
    }

    Item { Layout.fillHeight: true }
}
