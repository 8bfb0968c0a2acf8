import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Runtime
import Tillora.Toolkit

// The form for a new facility, and the choice of sensors that follows it. Both are hidden to begin with.
Panel {
    id: root

    readonly property alias logic: page
    readonly property bool showing: form.visible || sensorChoice.visible
    property real topInset: Theme.headerHeight
    property real bottomInset: Theme.navBarHeight

    function open() {
        form.active = true;
        page.Setup();
    }

    component Tiles: RowLayout {
        spacing: Window.width > 560 ? Theme.spaceXL : Theme.spaceL
        Layout.margins: Theme.spaceM
    }

    anchors.fill: parent

    ContentPage {
        id: form
        active: false
        title: "New facility"
        topInset: root.topInset
        bottomInset: root.bottomInset
        onBack: page.OnBackButtonClicked()

        CreateFacilityPage {
            id: page
            facilityNameInput: name
            facilityDescriptionInput: description
            greenHouseCard: greenhouse.card
            animalFarmCard: animalFarm.card
            openFieldCard: openField.card
            facilitySensorActivationPanel: activation
        }

        ValidatedTextBox {
            id: name
            label: "Name"
            placeholder: "Such as Tomato Greenhouse"
            validator.maxLength: FacilityLimits.name
            validator.minNonWhiteSpaceChars: 1
        }
        ValidatedTextBox {
            id: description
            label: "Description"
            placeholder: "What is grown or kept here? (optional)"
            minimumLines: 3
            validator.minLength: 0
            validator.maxLength: FacilityLimits.description
        }
        SectionTitle { text: "Type of facility" }
        Tiles {
            OptionTile { id: greenhouse; text: "Greenhouse"; iconName: "yard" }
            OptionTile { id: animalFarm; text: "Animal farm"; iconName: "pets" }
            OptionTile { id: openField; text: "Open field"; iconName: "agriculture" }
        }

        actions: Button { text: "Create facility"; enabled: page.createFacilityButton; Layout.fillWidth: true; onClicked: page.CallCreateFacility() }
    }

    ContentPage {
        id: sensorChoice
        active: false
        title: "Activate sensors"
        topInset: root.topInset
        bottomInset: root.bottomInset
        onBack: activation.Close()

        FacilitySensorActivationPanel { id: activation; farmbotCard: farmBot.card; agriDroneCard: agriDrone.card; smartTrapCard: smartTrap.card }

        Paragraph { text: "Which kinds of sensor does the new facility use?"; muted: true; Layout.fillWidth: true }
        Tiles {
            OptionTile { id: farmBot; text: "FarmBot"; iconName: "precision_manufacturing" }
            OptionTile { id: agriDrone; text: "AgriDrone"; iconName: "flight" }
            OptionTile { id: smartTrap; text: "SmartTrap"; iconName: "pest_control" }
        }

        actions: [
            Button { text: "Submit"; Layout.fillWidth: true; onClicked: activation.Close() },
            Button { text: "Skip"; kind: Button.Quiet; Layout.fillWidth: true; onClicked: activation.Close() }
        ]
    }
}
