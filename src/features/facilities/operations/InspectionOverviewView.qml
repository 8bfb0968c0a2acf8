import QtQuick
import Tillora.Facilities
import Tillora.Toolkit

OverviewView {
    id: root

    readonly property alias logic: inspections

    page: InspectionTaskOverviewPage { id: inspections; cardContainer: root.container }
    hint: "Choose a task to see its findings on site."
    emptyIcon: "fact_check"
    delegate: OverviewRow { text: card.taskTitleText; tag: card.findingsCountText; iconName: "fact_check"; tone: Theme.warning }
}
