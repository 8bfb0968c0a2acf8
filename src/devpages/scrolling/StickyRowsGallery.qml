import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Runtime
import Tillora.Toolkit

DeveloperPage {
    StickyScrollView { id: sticky; scrollRect: page }
    SnapToElementButton { id: snap; stickyScrollView: sticky }

    Button { text: "Scroll to the pinned row"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: snap.Click() }
    ScrollView {
        id: page
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            spacing: Theme.spaceS

            Repeater {
                model: 40

                Panel {
                    id: row

                    required property int index

                    SelectableStickyElement {
                        id: element
                        selectedSprite: "push_pin"
                        unselectedSprite: "radio_button_unchecked"
                        selectedColor: Theme.accent
                        unselectedColor: Theme.textMuted
                    }
                    Button {
                        implicitWidth: page.width
                        kind: Button.Secondary
                        text: "Row " + (row.index + 1)
                        iconName: element.sprite
                        textColor: element.color
                        onClicked: element.Click()
                    }
                }
            }
        }
    }
}
