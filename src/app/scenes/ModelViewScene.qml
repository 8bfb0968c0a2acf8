import QtQuick
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Viewer

Panel {
    z: Theme.layerContent

    FacilityModelView {}
}
