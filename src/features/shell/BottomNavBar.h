#pragma once

#include "core/SceneName.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Moves between the content scenes. Its selection follows the scene that loaded last, not the taps.
class BottomNavBar : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Destination selected MEMBER selected NOTIFY changed)
    Q_PROPERTY(bool tasksButton MEMBER tasksButton NOTIFY changed)
    Q_PROPERTY(bool hasOrganization MEMBER hasOrganization NOTIFY changed)

public:
    enum Destination { None, Organization, Tasks, AR, AIChat };
    Q_ENUM(Destination)

    Q_INVOKABLE void OpenOrganizationScene() const { Open(SceneName::OrganizationScene); }
    Q_INVOKABLE void OpenTasksScene() const { Open(SceneName::TaskScene); }
    Q_INVOKABLE void OpenARScene() const { Open(SceneName::ARScene); }
    Q_INVOKABLE void OpenAIChatScene() const;

    Destination selected = None;
    bool tasksButton = true;
    /// Without one, the scenes have nothing to show and cannot be opened.
    bool hasOrganization = false;

protected:
    void OnStart() override;

private:
    void Open(SceneName scene) const;
    void UpdateSelectedButtonColors(SceneName scene);
    void RefreshWorkerViewModeUI();
    void CheckForOrganization();
};

} // namespace Tillora
