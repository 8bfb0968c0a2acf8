import QtQuick
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

// Above the scenes that a sign-in opens, and below the sheets.
Panel {
    z: Theme.layerOverlay + 1

    DeveloperPages {}
}
