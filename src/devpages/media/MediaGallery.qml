import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

GalleryPage {
    id: root

    readonly property string imageUrl: samples.UrlOf("image")

    component Opener: Button {
        kind: Button.Secondary
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    MediaSamples { id: samples }

    SectionTitle { text: "Pictures" }
    Picture { id: banner; source: root.imageUrl; radius: Theme.radius; implicitHeight: 140; Layout.fillWidth: true }
    Row {
        spacing: Theme.spaceM

        Picture { source: root.imageUrl }
        Picture { source: root.imageUrl; radius: width / 2 }
        Picture { source: root.imageUrl; crop: false }
        Picture {}
        Picture { source: root.imageUrl + ".missing" }
    }

    SectionTitle { text: "Viewers" }
    GridLayout {
        columns: 2
        rowSpacing: Theme.spaceS
        columnSpacing: Theme.spaceS

        Opener { text: "Image"; iconName: "image"; onClicked: samples.Open("image", root.imageUrl) }
        Opener { text: "From memory"; iconName: "memory"; enabled: banner.ready; onClicked: samples.OpenTexture(banner.viewer.rawImage) }
        Opener { text: "Video"; iconName: "movie"; onClicked: samples.Open("video", samples.UrlOf("video")) }
        Opener { text: "Audio"; iconName: "graphic_eq"; onClicked: samples.Open("audio", samples.UrlOf("audio")) }
        Opener { text: "Broken image"; iconName: "broken_image"; onClicked: samples.Open("image", samples.UrlOf("audio")) }
        Opener { text: "Missing video"; iconName: "videocam_off"; onClicked: samples.Open("video", root.imageUrl + ".missing") }
    }

    SectionTitle { text: "A player in the page" }
    Toggle { id: inline; text: "Play the example"; Layout.fillWidth: true; onClicked: on = !on }
    Loader {
        active: inline.on
        visible: active
        Layout.fillWidth: true

        sourceComponent: ExamplePlayer { pathOrUrl: samples.UrlOf("video") }
    }
}
