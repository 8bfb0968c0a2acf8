import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Runtime
import Tillora.Toolkit

GalleryPage {
    SelectFacilityOperationTabManager { id: tabs; procedureTab: procedure; imageRegistrationTab: registration }

    SegmentedTabs { titles: ["Procedure", "Image registration"]; current: tabs.currentTab; onPicked: index => tabs.SelectTab(index) }

    Panel {
        id: procedure
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.spaceM

            SectionTitle { text: "Protective equipment" }
            RowLayout {
                spacing: Theme.spaceM

                PPECard { card: PPECardLogic { Component.onCompleted: Setup("engineering", "Helmet") } }
                PPECard { card: PPECardLogic { Component.onCompleted: Setup("back_hand", "Gloves") } }
                PPECard { card: PPECardLogic { Component.onCompleted: Setup("", "Apron") } }
            }

            SectionTitle { text: "Warnings and hints" }
            ProcedureItemRow {
                iconName: "warning"
                tone: Theme.warning
                card: ProcedureItemLogic { Component.onCompleted: Setup("Under pressure", "Close the valve before you open the housing.") }
            }
            ProcedureItemRow { card: ProcedureItemLogic { Component.onCompleted: Setup("Check the seal", "") } }
            ProcedureItemRow { compact: true; card: ProcedureItemLogic { Component.onCompleted: Setup("Filter", "turn it anticlockwise") } }
        }
    }
    Panel {
        id: registration
        Layout.fillWidth: true

        EmptyState { width: parent.width; iconName: "image_search"; text: "No images to register" }
    }
}
