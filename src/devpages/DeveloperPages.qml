import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

// The plain list of developer pages, and the one that is open.
Panel {
    id: root

    function open(title: string, file: string, needsSignIn: bool) {
        gate.show = () => page.setSource(file + ".qml", { title: title });
        if (needsSignIn)
            gate.Pass();
        else
            gate.show();
    }

    anchors.fill: parent

    SignInGate {
        id: gate

        property var show

        onOpened: show()
    }
    Page {
        active: page.status !== Loader.Ready && !gate.waiting

        PageHeader { title: "Developer pages"; canGoBack: false }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.spaceS

                Repeater {
                    model: DeveloperPageList {}

                    Card {
                        id: entry

                        required property string title
                        required property string file
                        required property bool needsSignIn

                        text: title
                        verticalPadding: Theme.spaceM
                        Layout.fillWidth: true
                        onClicked: root.open(title, file, needsSignIn)

                        contentItem: RowLayout {
                            Label { text: entry.title; Layout.fillWidth: true }
                            Icon { name: entry.needsSignIn ? "lock" : "chevron_right"; size: 20; color: Theme.textMuted }
                        }
                    }
                }
            }
        }
    }
    Loader { id: page; anchors.fill: parent }
    Connections {
        target: page.item

        function onClosed() {
            page.source = "";
        }
    }
}
