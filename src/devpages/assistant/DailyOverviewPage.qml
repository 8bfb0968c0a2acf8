import QtQuick
import QtQuick.Layouts
import Tillora.Assistant
import Tillora.DevPages
import Tillora.Toolkit

GalleryPage {
    DailyOverviewSample { id: logic }

    CardList { model: logic.cards; delegate: AITaskOverviewCard {} Layout.fillWidth: true }
    Button { text: "Request the summary"; Layout.fillWidth: true; onClicked: logic.Generate() }
}
