#pragma once

#include "core/SceneName.h"
#include "engine/widgets/CardModel.h"
#include "records/organizations/OrganizationData.h"
#include "toolkit/animation/Animators.h"

namespace Tillora {

/// The side menu, declared in its panel beside the two animators: switches between the user's organizations.
class HamburgerMenu : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen MEMBER IsOpen NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* organizationCards READ Cards CONSTANT)
    Q_PROPERTY(qreal dragToCloseThreshold MEMBER dragToCloseThreshold)

public:
    Q_INVOKABLE void ToggleMenu() { Slide(!IsOpen); }
    Q_INVOKABLE void CloseMenu();
    Q_INVOKABLE void OpenCreateJoinOrganizationScreen();

    /// A drag that began on the list of cards is the list's.
    Q_INVOKABLE void BeginMenuDrag(bool pressedOnList);
    /// `distance`: how far the pointer is to the right of where it was pressed.
    Q_INVOKABLE void DragMenu(qreal distance);
    Q_INVOKABLE void EndMenuDrag();

    Async<> SwitchOrganization(std::shared_ptr<OrganizationData> organization);
    Engine::CardModel* Cards() { return &organizationCards; }

    bool IsOpen = false;
    /// The share of the panel's width beyond which a drag closes the menu.
    qreal dragToCloseThreshold = 0.25;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { InitializeOrganizationCards(); }

private:
    void Slide(bool open);
    Routine PlaySlide();
    void CheckRefreshScene(SceneName scene);
    void InitializeOrganizationCards();
    void UpdateCardSelectionVisuals();

    Engine::CardModel organizationCards{this};
    Ref<PositionAnimator> positionAnimator;
    Ref<AlphaAnimator> alphaAnimator;
    Ref<QQuickItem> panelRectTransform;
    RoutineHandle slide;
    qreal openPositionX = 0;
    bool isDraggingMenu = false;
};

} // namespace Tillora
