import QtQuick
import Tillora.Runtime
import Tillora.Session
import Tillora.Toolkit

Panel {
    z: Theme.layerLogin

    LoginScreen {}
}
