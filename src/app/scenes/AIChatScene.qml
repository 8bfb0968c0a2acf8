import Tillora.Assistant
import Tillora.Runtime
import Tillora.Toolkit

Panel {
    z: Theme.layerContent

    AIChatView { topInset: Theme.headerHeight; bottomInset: Theme.navBarHeight; canGoBack: false }
}
