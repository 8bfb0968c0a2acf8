import QtQuick

// All text goes through here: it is plain whatever it holds, so a title cannot smuggle in markup.
Text {
    property bool muted: false

    textFormat: Text.PlainText
    font: Theme.body
    color: muted ? Theme.textMuted : Theme.text
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
