/*
 * Holds the code behind three small components: one trades height between two items, one opens web
 * addresses, and one runs two shadow animations while it is enabled.
 */
#include "toolkit/layout/SmallWidgets.h"

#include <QDesktopServices>

namespace Tillora {

void UISizeLinker::OnWake()
{
    if (!sourceRectTransform || !targetRectTransform)
        return;
    // Follow measures from this height and not from the current one, so repeated calls don't add
    // up.
    originalSourceHeight = sourceRectTransform->height();
    connect(targetRectTransform, &QQuickItem::heightChanged, this, &UISizeLinker::Follow);
}

void UISizeLinker::Follow()
{
    // With an original height of 600 and a minimum of 115, a target of 165 leaves the source 550,
    // and a target of 100 leaves it 600.
    if (IsActiveAndEnabled() && sourceRectTransform && targetRectTransform)
        sourceRectTransform->setHeight(originalSourceHeight
                                       - std::max(0.0, targetRectTransform->height() - targetMinSize));
}

void OpenURLOnClick::OpenURL(const QString& address) const
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        Log::Warning("No browser could be opened.");
}

void PanelShadowContainer::OnEnable()
{
    for (const auto& shadow : {leftShadow, rightShadow})
        shadow->PlayLoop(true);
}

void PanelShadowContainer::OnDisable()
{
    for (const auto& shadow : {leftShadow, rightShadow}) {
        if (shadow)
            shadow->ResetAll(true);
    }
}

} // namespace Tillora
