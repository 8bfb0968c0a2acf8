/*
 * Opens, switches and closes a sheet by setting its node and one content panel active, while
 * animators supply the motion. Opening runs from StartShowPopup through
 * ActivateSpecificContentPanel to the animations and OnPopupOpened. Closing sets `closing`, plays
 * the hide animations in HidePopupRoutine and ends in FinishClosing, which OnDisable also calls
 * when the routine is cut short. While `closing` is set, both a show and another hide are turned
 * away.
 */
#include "toolkit/sheets/PopupController.h"

#include "toolkit/animation/PropertyAnimator.h"

namespace Tillora {
namespace {

std::vector<IUIAnimationComponent*> AnimatorsOn(const Panel* panel)
{
    std::vector<IUIAnimationComponent*> animators;
    if (!panel)
        return animators;
    for (auto* component : panel->Components()) {
        if (auto* animator = dynamic_cast<IUIAnimationComponent*>(component))
            animators.push_back(animator);
    }
    return animators;
}

void ResetAnimators(const Panel* panel, bool toStart)
{
    for (auto* animator : AnimatorsOn(panel))
        animator->ResetState(toStart);
}

/// Empty when the panel has no animators.
Engine::Tween Animate(const Panel* panel, bool show)
{
    const auto animators = AnimatorsOn(panel);
    if (animators.empty())
        return {};
    Engine::Sequence together;
    for (auto* animator : animators)
        together.Join(animator->Animate(show));
    return together;
}

} // namespace

void PopupController::OnWake()
{
    if (!popupContentContainer) {
        Log::Error("Popup Content Container not assigned!");
        return SetEnabled(false);
    }
    if (ContentPanels().empty())
        Log::Warning("No Content Panels assigned.");

    // A sheet may be declared inside a layout, but must not take a place in it once it is active.
    auto* own = dynamic_cast<Panel*>(GetNode());
    if (auto* around = own ? Panel::Around(own) : nullptr)
        own->setParentItem(around);
}

void PopupController::OnStart()
{
    // A sheet that is declared inactive starts only once it has been opened.
    if (everShown)
        return;
    DeactivateAllContentPanels();
    SetNodeActive(false);
}

void PopupController::OnDisable()
{
    // The page around the sheet went away in mid-close, and took the routine with it.
    if (closing && GetNode()->IsActive())
        FinishClosing();
}

void PopupController::StartShowPopup(Engine::Panel* contentToShow)
{
    if (!contentToShow)
        return Log::Error("Content to show is null!");
    if (closing)
        return Log::Info("Hide animation in progress. Cannot show.");
    if (!GetNode() || !IsEnabled() || contentToShow == currentActiveContent)
        return;

    // `everShown` is set before the node turns active, so an OnStart that runs later leaves the
    // sheet open. On the first opening the old value is false, so `wasShown` is false even if the
    // node is already active.
    const bool wasShown = std::exchange(everShown, true) && GetNode()->IsActive();
    ActivateSpecificContentPanel(contentToShow);
    if (wasShown) {
        // The sheet is already up, so the new panel jumps to its end state and only the content
        // changes.
        ResetAnimators(contentToShow, false);
    } else {
        SetNodeActive(true);
        for (const Panel* panel : {backgroundBlockingPanel.Get(), contentToShow}) {
            ResetAnimators(panel, true);
            Animate(panel, true);
        }
    }
    OnPopupOpened.Raise(contentToShow);
}

void PopupController::StartHidePopup()
{
    if (closing || !GetNode() || !GetNode()->IsActiveInHierarchy())
        return;
    // Without content the sheet goes at once, with no animation and no OnPopupClosed.
    if (!currentActiveContent)
        return SetNodeActive(false);
    Set(closing, true);
    StartRoutine(HidePopupRoutine());
}

Routine PopupController::HidePopupRoutine()
{
    // Both tweens exist before the first wait, so they run together: 0.2 s and 0.3 s take 0.3 s in
    // all, not 0.5 s. A panel without animators gives an inactive tween, which is skipped.
    const std::array tweens{Animate(backgroundBlockingPanel, false), Animate(currentActiveContent, false)};
    for (const auto& tween : tweens) {
        if (tween.IsActive())
            co_await tween.Finished();
    }
    FinishClosing();
}

void PopupController::FinishClosing()
{
    // Kept before the next call clears `currentActiveContent`, since the event has to name the
    // panel.
    const Ref<Panel> closedPanel = currentActiveContent;
    DeactivateAllContentPanels();
    SetNodeActive(false);
    // A sheet that is being destroyed stays active, and is not reported as closed.
    if (GetNode() && !GetNode()->IsActive())
        OnPopupClosed.Raise(closedPanel);
    // Cleared last, so a handler of OnPopupClosed that calls StartShowPopup is still turned away.
    Set(closing, false);
}

std::vector<Ref<Panel>> PopupController::ContentPanels() const
{
    std::vector<Ref<Panel>> panels;
    if (!popupContentContainer)
        return panels;
    for (auto* child : popupContentContainer->childItems()) {
        if (auto* panel = qobject_cast<Panel*>(child))
            panels.emplace_back(panel);
    }
    return panels;
}

void PopupController::ActivateSpecificContentPanel(Panel* panelToActivate)
{
    // Null matches no live panel, so a null argument turns every panel off and leaves no current
    // content.
    currentActiveContent = nullptr;
    for (const auto& panel : ContentPanels()) {
        if (!panel)
            continue;
        if (panel == panelToActivate)
            currentActiveContent = panel;
        panel->SetActive(panel == panelToActivate);
    }
}

void PopupController::DeactivateAllContentPanels()
{
    ActivateSpecificContentPanel(nullptr);
}

} // namespace Tillora
