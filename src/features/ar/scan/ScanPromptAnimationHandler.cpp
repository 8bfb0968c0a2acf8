/*
 * Runs the animation on enable, polls its running property once a frame, then deactivates the
 * panel, or its own node when none is set.
 */
#include "features/ar/scan/ScanPromptAnimationHandler.h"

namespace Tillora {

void ScanPromptAnimationHandler::OnDisable()
{
    if (animator)
        animator->setProperty("running", false);
}

Routine ScanPromptAnimationHandler::HideAfterAnimation()
{
    animator->setProperty("running", true);
    do {
        co_await NextFrame();
    } while (animator->property("running").toBool());
    (panelToDisable ? panelToDisable.Get() : GetNode())->SetActive(false);
}

} // namespace Tillora
