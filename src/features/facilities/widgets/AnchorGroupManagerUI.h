#pragma once

#include "records/facilities/FacilityOperations.h"
#include "toolkit/pickers/site/SitePickers.h"

namespace Tillora {

/// Keeps a facility's spaces, and the chosen one, for a space picker. It ignores the picker until it is initialised.
class AnchorGroupManagerUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnchorGropuListViewManager* listViewManager MEMBER listViewManager)

public:
    void Initialize(std::vector<SharedAnchorsGroup> allGroups, SharedAnchorsGroup initialGroup,
                    const QString& facilityId, FacilityType facilityType);
    void Clear();

    Ref<AnchorGropuListViewManager> listViewManager;
    SharedAnchorsGroup currentAnchorGroups;
    std::vector<SharedAnchorsGroup> allAvailableAnchorGroups;
    QString parentFacilityId;
    std::optional<FacilityType> parentFacilityType;
    bool isInitialized = false;

protected:
    void OnEnable() override;
};

} // namespace Tillora
