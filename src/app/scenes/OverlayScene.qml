import QtQuick
import Tillora.Runtime
import Tillora.Shell
import Tillora.Toolkit

// Stays above the content scenes for as long as the user is signed in.
Panel {
    z: Theme.layerOverlay

    OverlaySceneLogic { id: header }
    OverlayPopupPanelsLogic { profilePanel: profile.logic; settingsPanel: settings.logic }

    AppHeader { id: bar; logic: header; onMenuClicked: side.menu.ToggleMenu(); onAccountClicked: account.open() }
    NavigationBar { visible: header.bottomNavigationBox }
    SideMenu { id: side; opener: bar.menuButton }
    ProfilePanel { id: profile }
    SettingsPanel { id: settings }
    AccountSheet { id: account }
}
