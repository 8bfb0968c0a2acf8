import QtQuick
import Tillora.Runtime
import Tillora.Toolkit

Panel {
    z: Theme.layerOverlay
}
