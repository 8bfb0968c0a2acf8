import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A developer page whose samples scroll in one column.
DeveloperPage {
    default property alias samples: column.data

    content: ScrollView {
        endPadding: Theme.spaceXL
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout { id: column; width: parent.width; spacing: Theme.spaceM }
    }
}
