import QtQuick
import Tillora.Toolkit

Sheet {
    id: root

    function open() {
        show(page);
    }

    SheetPage {
        id: page
        title: "Your account"

        ActionRow { iconName: "person"; text: "Profile"; description: "Your name and e-mail address"; ButtonProfile {} }
        ActionRow { iconName: "tune"; text: "Settings"; description: "Normal view or worker view"; ButtonSettings {} }
        ActionRow { iconName: "logout"; text: "Log out"; destructive: true; ButtonLogout {} }
    }
}
