/*
 * Gives facility journeys their common start, signed in as owner on a loaded dashboard, and the
 * steps they share for switching views, awaiting a scene and reading the name input.
 */
#pragma once

#include "core/DataManager.h"
#include "features/facilities/dashboard/FacilityDashboardLogic.h"
#include "journeys/support/Journey.h"

/// A journey that begins on a facility's dashboard.
class FacilityJourney : public Testing::Journey {
protected:
    void OpenFacility(const QString& name = "Tomato Greenhouse")
    {
        StartSignedIn("owner");
        Tap(name);
        See("Facility name");
        WaitUntilLoaded();
    }

    void SwitchView(const QString& view)
    {
        Tap("Account");
        Tap("Settings");
        Tap(view);
        // Waits until the chosen entry is gone, so that the next tap does not come too early.
        SeeNo(view);
    }

    void WaitForScene(Tillora::SceneName scene)
    {
        WaitUntil(Engine::EnumName(scene), [scene] { return Tillora::Data().CurrentScene == scene; });
    }

    /// What the name input shows.
    static QString ShownName()
    {
        return Find<Tillora::FacilityDashboardLogic>()->property("facilityText").value<Engine::InputField*>()->Text();
    }

    // The id of Tomato Greenhouse, the facility that OpenFacility() opens by default.
    const QString greenhouseId = Testing::Sandbox::SeedId(3, 1);
};
