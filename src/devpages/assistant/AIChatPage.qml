import Tillora.Assistant
import Tillora.DevPages

DeveloperPage {
    id: root

    AIChatView { parent: root; onBack: root.closed() }
}
