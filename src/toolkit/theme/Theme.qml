pragma Singleton
import QtQuick

// The app's one look: dark, high in contrast for daylight, with targets for gloved hands.
QtObject {
    readonly property color background: "#0F1411"
    readonly property color surface: "#19201B"
    readonly property color surfaceRaised: "#232C26"
    readonly property color outline: "#38443C"
    readonly property color scrim: "#B0050806"
    readonly property color hover: "#14FFFFFF"
    readonly property color pressed: "#28FFFFFF"

    readonly property color text: "#F2F6F2"
    readonly property color textMuted: "#A9B6AC"
    readonly property color textOnAccent: "#0B1F0E"

    readonly property color accent: "#74D16B"
    readonly property color accentSoft: "#22391F"
    readonly property color danger: "#FF7A6E"
    readonly property color warning: "#FFC24B"
    readonly property color info: "#6DB8FF"

    readonly property string family: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property font display: Qt.font({ family: family, pixelSize: 28, weight: Font.Bold })
    readonly property font title: Qt.font({ family: family, pixelSize: 20, weight: Font.DemiBold })
    readonly property font heading: Qt.font({ family: family, pixelSize: 16, weight: Font.DemiBold })
    readonly property font body: Qt.font({ family: family, pixelSize: 15 })
    readonly property font label: Qt.font({ family: family, pixelSize: 14, weight: Font.Medium })
    readonly property font caption: Qt.font({ family: family, pixelSize: 13 })

    readonly property int spaceXS: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 12
    readonly property int spaceL: 16
    readonly property int spaceXL: 24

    readonly property int radiusS: 8
    readonly property int radius: 14
    readonly property int radiusL: 22

    readonly property int target: 48
    readonly property int iconSize: 24
    readonly property int headerHeight: 64
    readonly property int navBarHeight: 68
    readonly property int maxContentWidth: 720
    readonly property int maxDialogWidth: 420

    readonly property real disabledOpacity: 0.4
    readonly property int quick: 140

    // The stacking order of scenes, and of the layers inside the topmost scene.
    readonly property int layerBackground: -10
    readonly property int layerLogin: -5
    readonly property int layerContent: 0
    readonly property int layerOverlay: 10
    readonly property int layerSheets: 20
    readonly property int layerViewer: 30
    readonly property int layerViewerSheet: 40
    readonly property int layerDownload: 50
    readonly property int layerModal: 60
    readonly property int layerLoading: 70
    readonly property int layerToasts: 80
    // Of the window, above the browser that the sign-in opens there.
    readonly property int layerAboveBrowser: 2000

    function tint(color: color, share: real): color {
        return Qt.rgba(color.r, color.g, color.b, share);
    }
}
