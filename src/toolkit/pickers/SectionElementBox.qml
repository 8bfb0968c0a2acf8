import QtQuick
import Tillora.Toolkit

// One line of a section that unfolds below a row.
Label {
    property string sectionText

    text: sectionText
    font: Theme.label
    muted: true
    leftPadding: Theme.target
    topPadding: Theme.spaceS
    bottomPadding: Theme.spaceS
}
