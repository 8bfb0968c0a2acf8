import QtQuick

// A label that wraps.
Label {
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
