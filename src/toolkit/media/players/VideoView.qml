import QtQuick
import QtMultimedia
import Tillora.Toolkit

// A video player and its picture, as large as fits.
Item {
    readonly property alias player: player

    SmartVideoStreamPlayer { id: player; rawImage: output; aspectRatioFiter: fitter }
    RotatableParentAspectRatioFitter { id: fitter; rectTransform: output }

    VideoOutput {
        id: output
        anchors.centerIn: parent
        Accessible.role: Accessible.Graphic
        Accessible.name: "Video picture"
    }
}
