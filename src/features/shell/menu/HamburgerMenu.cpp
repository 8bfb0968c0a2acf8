#include "features/shell/menu/HamburgerMenu.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/widgets/ItemPose.h"
#include "features/shell/menu/OrganizationCardLogic.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {

using Engine::ItemPose;

void HamburgerMenu::OnWake()
{
    positionAnimator = GetComponent<PositionAnimator>();
    alphaAnimator = GetComponent<AlphaAnimator>();
    panelRectTransform = positionAnimator->Target();
    positionAnimator->ResetState(true);
    alphaAnimator->ResetState(true);
}

void HamburgerMenu::OnEnable()
{
    Listen(Bus().SceneHandlerEvents.RefreshScene, &HamburgerMenu::CheckRefreshScene);
}

void HamburgerMenu::CloseMenu()
{
    if (IsOpen)
        Slide(false);
}

void HamburgerMenu::Slide(bool open)
{
    Set(IsOpen, open);
    isDraggingMenu = false;
    slide.Stop();
    slide = StartRoutine(PlaySlide());
}

Routine HamburgerMenu::PlaySlide()
{
    co_await Engine::Sequence().Join(positionAnimator->Animate(IsOpen)).Join(alphaAnimator->Animate(IsOpen)).Finished();
    // Navigation kills all tweens, and must not leave the panel halfway.
    positionAnimator->ResetState(!IsOpen);
    alphaAnimator->ResetState(!IsOpen);
}

void HamburgerMenu::BeginMenuDrag(bool pressedOnList)
{
    if (pressedOnList || !IsOpen)
        return;
    isDraggingMenu = true;
    openPositionX = ItemPose::Of(panelRectTransform)->Position().x();
}

void HamburgerMenu::DragMenu(qreal distance)
{
    if (isDraggingMenu)
        ItemPose::Of(panelRectTransform)->SetPosition({openPositionX + std::min(distance, 0.0), 0});
}

void HamburgerMenu::EndMenuDrag()
{
    if (!isDraggingMenu)
        return;
    const qreal dragged = openPositionX - ItemPose::Of(panelRectTransform)->Position().x();
    Slide(dragged / panelRectTransform->width() <= dragToCloseThreshold);
}

void HamburgerMenu::CheckRefreshScene(SceneName scene)
{
    if (scene != SceneName::OverlayScene)
        return;
    Log::Info("Refreshing Overlay Scene");
    InitializeOrganizationCards();
}

void HamburgerMenu::InitializeOrganizationCards()
{
    organizationCards.Reset([this] {
        for (const auto& organization : Data().organizations) {
            if (!organization)
                continue;
            auto* card = organizationCards.Add<OrganizationCardLogic>();
            card->Initialize(organization, organization->Id == CurrentOrganizationId());
            card->organizationCardButton.Add(this, &HamburgerMenu::SwitchOrganization);
        }
    });
}

void HamburgerMenu::UpdateCardSelectionVisuals()
{
    for (auto* card : organizationCards.All<OrganizationCardLogic>())
        card->SetSelectedState(card->OrganizationData->Id == CurrentOrganizationId());
}

void HamburgerMenu::OpenCreateJoinOrganizationScreen()
{
    CloseMenu();
    SwitchTo(SceneName::CreateJoinOrganizationScene);
}

Async<> HamburgerMenu::SwitchOrganization(std::shared_ptr<OrganizationData> organization)
{
    if (organization->Id == CurrentOrganizationId())
        co_return CloseMenu();

    ShowLoading();
    Log::Info("New organization name is {0} with Id: {1}", organization->Name, organization->Id);
    const QString before = CurrentOrganizationId();
    const Async<bool> entering = OrganizationSession().EnterOrganization(organization);
    UpdateCardSelectionVisuals();
    const bool entered = co_await entering;
    if (IsDestroyed())
        co_return;
    if (!entered) {
        UpdateCardSelectionVisuals();
        // One that the user is no member of any more has been told as such, and has left the menu.
        if (Data().OrganizationExists(organization->Id))
            NotifyNegative("Failed to communicate with server", {});
        // The header may have been drawn while the attempt was current.
        Bus().OverlayEvents.RefreshOverlayIcon.Raise();
        // The screen lost the answers of its loads that came during the attempt: it loads them again, as after a
        // switch. When a later switch has taken over, that one refreshes.
        if (CurrentOrganizationId() == before)
            Bus().SceneHandlerEvents.RefreshScene.Raise(Data().CurrentScene);
        co_return HideLoading();
    }

    const SceneName scene = Data().CurrentScene;
    Bus().SceneHandlerEvents.RefreshScene.Raise(scene);
    Bus().OverlayEvents.RefreshOverlayIcon.Raise();
    CloseMenu();
    // These two reload their pages, and hide the overlay when they have.
    if (scene != SceneName::OrganizationScene && scene != SceneName::TaskScene)
        HideLoading();
}

} // namespace Tillora
