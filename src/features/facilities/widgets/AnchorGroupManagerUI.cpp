/*
 * Passes a facility's spaces to a picker and takes back the user's choice. The handlers read the
 * fields when the picker raises its events, so Initialize may come after OnEnable, and a later
 * Initialize simply replaces the values. Clear makes both handlers inert again until the next
 * Initialize.
 */
#include "features/facilities/widgets/AnchorGroupManagerUI.h"

namespace Tillora {

void AnchorGroupManagerUI::OnEnable()
{
    Listen(listViewManager->OnListViewOpened, [this] {
        if (isInitialized)
            listViewManager->Initialize(allAvailableAnchorGroups, currentAnchorGroups);
    });
    Listen(listViewManager->OnDataSelected, [this](const SharedAnchorsGroup& group) {
        if (isInitialized)
            currentAnchorGroups = group;
    });
}

void AnchorGroupManagerUI::Initialize(std::vector<SharedAnchorsGroup> allGroups, SharedAnchorsGroup initialGroup,
                                      const QString& facilityId, FacilityType facilityType)
{
    allAvailableAnchorGroups = std::move(allGroups);
    currentAnchorGroups = std::move(initialGroup);
    parentFacilityId = facilityId;
    parentFacilityType = facilityType;
    isInitialized = true;
}

void AnchorGroupManagerUI::Clear()
{
    allAvailableAnchorGroups.clear();
    currentAnchorGroups = nullptr;
    parentFacilityId.clear();
    parentFacilityType.reset();
    isInitialized = false;
}

} // namespace Tillora
