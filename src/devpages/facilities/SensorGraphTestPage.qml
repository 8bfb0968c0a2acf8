import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Sensors
import Tillora.Toolkit

DeveloperPage {
    SensorGraphTestController { id: test; sensorDetailPanel: graphs.logic }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Button { anchors.centerIn: parent; text: "Open graph"; onClicked: test.OpenGraph() }
        SensorDetailView { id: graphs; topInset: 0; bottomInset: 0; sideMargin: 0; canGoBack: false } // the page's own arrow leads back
    }

    RowLayout {
        spacing: Theme.spaceS
        Layout.bottomMargin: Theme.spaceL

        IconButton { text: "Previous device"; iconName: "chevron_left"; onClicked: test.OpenPrevious() }
        Dropdown {
            model: ["Day", "Week", "Month", "Year", "Range"]
            currentIndex: test.filterType
            Accessible.name: "Time range"
            Layout.fillWidth: true
            onActivated: index => test.filterType = index
        }
        Button { text: "Synthetic data"; kind: Button.Secondary; enabled: graphs.active; onClicked: test.DrawSyntheticSeries() }
        IconButton { text: "Next device"; iconName: "chevron_right"; onClicked: test.OpenNext() }
    }
}
