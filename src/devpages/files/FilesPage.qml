import QtQuick
import QtQuick.Layouts
import Tillora.Core
import Tillora.DevPages
import Tillora.Toolkit

GalleryPage {
    component Action: Button {
        kind: Button.Secondary
        Layout.fillWidth: true
    }

    FileSamples { id: logic }
    InternetConnectionChecker { id: checker; checkOnStart: false }

    SectionTitle { text: "Pickers" }
    Action { text: "Pick a picture or video"; onClicked: logic.PickMedia() }
    Action { text: "Pick a sound"; onClicked: logic.PickAudio() }
    Action { text: "Pick a document"; onClicked: logic.PickDocument() }
    Paragraph { text: "Picked: " + logic.picked; muted: true; Layout.fillWidth: true }

    SectionTitle { text: "Network" }
    TextBox { id: address; label: "Address"; Layout.fillWidth: true; Component.onCompleted: text = checker.pingAddress }
    Action { text: "Download it"; onClicked: logic.Download(address.text) }
    Action {
        text: "Probe it"
        onClicked: {
            checker.pingAddress = address.text;
            checker.CheckConnection();
        }
    }
    Label {
        text: "Connection: " + ["unknown", "none", "poor", "good", "excellent"][checker.currentQuality]
              + (checker.isConnected ? ", " + checker.latency + " ms" : "")
        muted: true
        Layout.fillWidth: true
    }
}
