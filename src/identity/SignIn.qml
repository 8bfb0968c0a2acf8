import QtQuick
import Tillora.Identity
import Tillora.Runtime

// The sign-in's components, wired to each other.
Panel {
    readonly property KeycloakManager manager: holder
    property alias toolbar: webHost.toolbar

    KeycloakManager {
        id: holder

        authManager: auth
        webViewManager: webHost
        webEvents: webEventHolder
        authEvents: authEventHolder
    }

    KeycloakAuthEvents { id: authEventHolder }

    KeycloakWebEvents { id: webEventHolder }

    KeycloakAuthManager {
        id: auth

        keycloakWebEvents: webEventHolder
        keycloakAuthEvents: authEventHolder
    }

    KeycloakWebViewManager {
        id: webHost

        keycloakWebEvents: webEventHolder
    }
}
