/*
 * Holds what the overview pages share: numbered loads, the loading state and the choice of a
 * space. A page calls BeginLoad, passes the number to its requests, and calls FinishLoad before it
 * fills the container.
 */
#include "features/facilities/operations/OverviewPage.h"

#include "core/DataManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void OverviewPage::Close()
{
    OnPageClosed.Raise();
    SetNodeActive(false);
}

int OverviewPage::BeginLoad(const QString& facility, const QString& operation, const QString& failure)
{
    loadFailure = failure;
    const auto& space = Data().DesiredAnchorGroup;
    // Reloading the same facility with no space chosen keeps the present section text; another
    // facility without one clears it.
    if (space || facility != facilityId)
        Set(sectionText, space ? space->Name : QString());
    facilityId = facility;
    Set(operationTypeText, operation);
    Set(loading, true);
    cardContainer->Clear();
    // A new number supersedes the loads before it: once this returns 2, load 1 fails both
    // FinishLoad and Fetched.
    return ++loads;
}

bool OverviewPage::FinishLoad(int load)
{
    if (IsSuperseded(load))
        return false;
    Set(loading, false);
    return true;
}

bool OverviewPage::Fetched(const GraphQLOutcome& outcome, int load, const QString& logPrefix)
{
    return !IsSuperseded(load) && Loaded(outcome, cardContainer->Load(), loadFailure, {.logPrefix = logPrefix});
}

bool OverviewPage::ChooseFirstSpace(const QString& logTag, const QString& warning) const
{
    const auto spaces = Data().GetSpaceAnchorGroups(facilityId);
    if (spaces.empty()) {
        Log::Warning("{0} {1}", logTag, warning);
        NotifyNegative("No Space Anchors",
                       "There are no available images to scan for the selected greenhouse. Please notify a manager.");
        return false;
    }
    Data().DesiredAnchorGroup = spaces.front();
    Log::Info("{0} Set space provider to: {1}", logTag, spaces.front()->Name);
    return true;
}

} // namespace Tillora
