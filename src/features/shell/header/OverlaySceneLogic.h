/*
 * Adds to the shared organization display two visibility flags that the interface binds to, and
 * the handlers that change them. The header fills itself on start and again when an event asks for
 * it.
 */
#pragma once

#include "core/SceneName.h"
#include "features/shell/OrganizationDisplay.h"

namespace Tillora {

/// The header: shows the current organization, and clears the screen for the model viewer.
class OverlaySceneLogic : public Tillora::OrganizationDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hamburgerButtonContainer MEMBER hamburgerButtonContainer NOTIFY changed)
    Q_PROPERTY(bool bottomNavigationBox MEMBER bottomNavigationBox NOTIFY changed)

public:
    // A null pointer is accepted, and shows an empty record.
    void Initialize(const std::shared_ptr<OrganizationData>& organization);
    void ToggleHamburgerMenuVisibility(bool visible) { Set(hamburgerButtonContainer, visible); }
    void ToggleBottomNavigationBoxVisibility(bool visible) { Set(bottomNavigationBox, visible); }

    // Both parts show until an event or a caller hides them.
    bool hamburgerButtonContainer = true;
    bool bottomNavigationBox = true;

protected:
    void OnEnable() override;
    void OnStart() override { RefreshIcon(); }

private:
    void RefreshIcon();
    void CheckRefreshScene(SceneName scene);
    void OnSetOverlayVisibility(bool visible);
};

} // namespace Tillora
