import QtQuick
import Tillora.Toolkit

// An icon button that stands out against whatever the 3D view shows behind it.
IconButton {
    radius: Theme.radius
    color: Theme.surface
    borderColor: Theme.tint(Theme.outline, 0.6)
}
