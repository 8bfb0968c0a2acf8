import QtQuick
import Tillora.Runtime
import Tillora.Toolkit

// The global layers above every other scene, from the bottom up.
Panel {
    z: Theme.layerViewer

    CameraView { z: Theme.layerViewer }
    MediaViewer { z: Theme.layerViewer }

    DownloadPanel {}

    ModalPopups { z: Theme.layerModal }

    LoadingOverlay { z: Theme.layerLoading }

    Notifications { z: Theme.layerToasts }
}
