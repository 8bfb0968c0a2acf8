import QtQuick
import Tillora.App
import Tillora.AR
import Tillora.Backend
import Tillora.Core
import Tillora.Identity
import Tillora.Runtime
import Tillora.Session
import Tillora.Tasks
import Tillora.Toolkit

// Loaded first and never unloaded: the global object, its managers, and the start-up logo.
Panel {
    z: Theme.layerBackground

    AppGlobals {}
    GlobalsWiring {}
    SceneHandler {}
    DataManager {}
    OptionsManager {}
    SettingsManager {}
    TrackingImagesManager {}
    ARProviderSetup {}
    HazardManager { defaultDangerSound: "qrc:/sounds/danger.wav" }
    GraphQLManager {}
    BatchPolicyHandler {}
    AttachmentStateTrackingManager {}
    OrganizationSessionManager {}
    SignIn { toolbar: LoginToolbar {} }

    ConfigSceneLogic {
        id: startUp
        leafAnimatorList: mark.leaves
        alphaAnimator: fade
        scaleAnimator: grow
        logoAnimationPanel: logo
    }
    Rectangle {
        anchors.fill: parent
        visible: startUp.backgroundImage
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 1; color: Theme.accentSoft }
        }
    }
    Panel {
        id: logo
        anchors.centerIn: parent
        active: false
        opacity: 0

        AlphaAnimator { id: fade }
        PulseAnimator { id: grow; endScale: Qt.vector3d(1.2, 1.2, 1); duration: 0.8 }
        Column {
            LeafLogo { id: mark; grown: false }
            Label { anchors.horizontalCenter: mark.horizontalCenter; text: "Tillora"; font: Theme.display }
        }
    }
}
