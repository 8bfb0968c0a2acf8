#pragma once

#include "features/facilities/cards/CardContainer.h"

namespace Tillora {

/// Shows one of two tabs, the first to begin with. `SegmentedTabs` draws its buttons.
class TwoTabSwitch : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int currentTab MEMBER currentTab NOTIFY changed)

public:
    Q_INVOKABLE void SelectTab(int tab)
    {
        Set(currentTab, tab);
        firstTab->SetActive(tab == 0);
        secondTab->SetActive(tab != 0);
    }

protected:
    // A page may have chosen already, in the frame in which it opened.
    void OnStart() override { SelectTab(currentTab); }

    Ref<Panel> firstTab;
    Ref<Panel> secondTab;
    int currentTab = 0;
};

/// The tabs of a facility in worker view.
class WorkerViewFacilityTabContainer : public Tillora::TwoTabSwitch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* spacesTab MEMBER firstTab)
    Q_PROPERTY(Engine::Panel* taskTab MEMBER secondTab)

public:
    void SelectSpacesTab() { SelectTab(0); }
    void SelectTaskTab() { SelectTab(1); }
    CardContainer& SpacesTab() const { return *Ref(firstTab->GetComponentInChildren<CardContainer>()); }
};

class SelectFacilityOperationTabManager : public Tillora::TwoTabSwitch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* procedureTab MEMBER firstTab)
    Q_PROPERTY(Engine::Panel* imageRegistrationTab MEMBER secondTab)
};

} // namespace Tillora
