import QtQuick

// A tappable surface. Set `contentItem` to a layout, and `text` to its accessible name.
Tappable {
    color: Theme.surface
    borderColor: Theme.tint(Theme.outline, 0.6)
    padding: Theme.spaceL
}
