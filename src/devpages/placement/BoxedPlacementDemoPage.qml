import QtQuick
import Tillora.AR
import Tillora.DevPages

PlacementDemoPage {
    mode: DemoSceneObjectPlacement.LoadModelsInArUi
    boxed: true
}
