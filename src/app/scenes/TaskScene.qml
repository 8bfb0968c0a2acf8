import Tillora.Tasks
import Tillora.Toolkit

TaskScreens {
    z: Theme.layerContent
}
