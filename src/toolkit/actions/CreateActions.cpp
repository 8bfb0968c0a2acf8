#include "toolkit/actions/CreateActions.h"

#include "core/EventBus.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {
namespace {

bool WasEntered(const std::optional<QString>& text)
{
    if (text)
        Log::Info("User entered: {0}", *text);
    else
        Log::Info("User cancelled input");
    return text.has_value();
}

} // namespace

void ButtonAddLabel::OpenCreateTaskLabelPopup() const
{
    auto& popups = *PopupGlobalManager::Instance;
    popups.CreatePopupInputWithColor("Create Label", "Enter Label name:", "Enter Label name here", availableLabelColors,
                                     "Confirm", "Cancel");
    popups.PopupInputWithColorClosed.Once(&popups, [](const std::optional<QString>& name, const QColor& color) {
        if (WasEntered(name))
            Bus().TaskEvents.CreateTaskLabel.Raise(*name, color);
    });
}

void ButtonCreateStatus::Perform()
{
    auto& popups = *PopupGlobalManager::Instance;
    popups.CreatePopupInput("Create Status", "Enter Status name:", "Enter status name here", "Confirm", "Cancel");
    popups.PopupInputClosed.Once(&popups, [](const std::optional<QString>& name) {
        if (WasEntered(name))
            Bus().TaskEvents.CreateTaskStatusRequest.Raise(*name);
    });
}

} // namespace Tillora
