import QtQuick
import Tillora.Toolkit

Tappable {
    id: root

    required property CalendarDay day

    objectName: day.name
    text: day.spokenDate
    enabled: day.interactable
    color: day.background
    borderColor: day.outline
    topInset: 2
    bottomInset: 2
    leftInset: 2
    rightInset: 2
    onClicked: day.OnDayClicked()

    contentItem: Label {
        text: root.day.dayText
        font: root.day.bold ? Theme.heading : Theme.body
        color: root.day.textColor
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - Theme.spaceM
            width: 5
            height: width
            radius: width / 2
            color: root.day.eventMarkerColor
            visible: root.day.eventMarker
        }
    }
}
