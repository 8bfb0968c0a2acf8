import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

DeveloperPage {
    ShowSpecificPopup { id: opener; popupController: sheet.controller; contentPanelToShow: operations }

    Button { text: "Open the menu"; Layout.fillWidth: true; onClicked: sheet.show(menu) }
    Button { text: "Open the operations"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: opener.TriggerPopup() }
    Panel {
        id: comments
        active: false
        Layout.fillWidth: true

        Surface { width: parent.width; Label { text: "No comments yet"; muted: true } }
    }
    Item { Layout.fillHeight: true }

    Sheet {
        id: sheet

        SheetPage {
            id: menu
            title: "Task"

            ActionRow { iconName: "forum"; text: "Comments"; ButtonComments { commentPanel: comments } }
            ActionRow { iconName: "label"; text: "Add Label"; ButtonAddLabel {} }
            ActionRow { iconName: "donut_large"; text: "Create Status"; ButtonCreateStatus {} }
            ActionRow { iconName: "share"; text: "Share"; ButtonNotImplementedYet {} }
            ActionRow { iconName: "more_horiz"; text: "More"; onClicked: sheet.show(operations) }
            ActionRow { iconName: "delete"; text: "Delete Task"; destructive: true; ClosePopupOnClick {} }
        }
        SheetPage {
            id: operations
            title: "Operations"

            ActionRow { iconName: "search"; text: "Field Inspection"; description: "Mark findings on site"; ClosePopupOnClick {} }
            ActionRow { iconName: "sensors"; text: "Sensor Placement"; description: "Give sensors their places"; ClosePopupOnClick {} }
        }
    }
}
