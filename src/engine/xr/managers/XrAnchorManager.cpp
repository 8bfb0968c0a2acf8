/*
 * Asks the active provider for an anchor and, once granted, makes a node at that pose.
 */
#include "engine/xr/managers/XrAnchorManager.h"

#include "engine/xr/XrManager.h"

namespace Engine {

Async<Ref<Transform>> XrAnchorManager::TryAddAnchor(Pose pose)
{
    if (!XrManager::ActiveLoader())
        co_return nullptr;
    const bool added = co_await XrManager::ActiveLoader()->AddAnchor(pose);
    // The component may have been disabled during the wait, so its state is looked at again.
    if (!added || !IsActiveAndEnabled())
        co_return nullptr;
    auto* anchor = GetNode()->CreateChild<Transform>("Anchor");
    anchor->SetPositionAndRotation(pose.position, pose.rotation);
    if (anchorTemplate)
        anchorTemplate->Clone(anchor)->SetActive(true);
    co_return anchor;
}

} // namespace Engine
