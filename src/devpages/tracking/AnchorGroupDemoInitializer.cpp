/*
 * Looks up three anchor group components below its node, reports the missing ones, and forwards
 * save, load and UI requests to the others. OnWake has to run before OnStart, since the checks and
 * the automatic load use the references it fills.
 */
#include "devpages/tracking/AnchorGroupDemoInitializer.h"

namespace Tillora {

namespace {

// Returns present unchanged, so that it can stand inside a condition; only a false value is
// logged, as an error unless the caller gives another level.
bool Require(bool present, const char* complaint, Log::Level level = Log::Level::Error)
{
    if (!present)
        Log::Write(level, Format("AnchorGroupDemoInitializer: {}", complaint));
    return present;
}

} // namespace

void AnchorGroupDemoInitializer::OnWake()
{
    anchorGroupManager = GetComponentInChildren<AnchorGroupManager>();
    anchorGroupUIManager = GetComponentInChildren<AnchorGroupUIManager>();
    anchorGroupFileManager = GetComponentInChildren<AnchorGroupFileManager>();
    // The results are ignored here: a missing component is only reported, and the methods that
    // need it check again.
    Require(anchorGroupManager, "Could not find AnchorGroupManager!");
    Require(anchorGroupUIManager, "Could not find AnchorGroupUIManager!");
    Require(anchorGroupFileManager,
            "Could not find AnchorGroupFileManager - save/load functionality will not be available",
            Log::Level::Warning);
}

void AnchorGroupDemoInitializer::OnStart()
{
    // Comes before the early returns, so the report appears even when the automatic load is off or
    // there is no file to load.
    if (verifySetupOnStart)
        VerifyStandaloneSetup();
    if (!autoLoadSavedPositions || !anchorGroupFileManager)
        return;
    if (!anchorGroupFileManager->SaveFileExists())
        return Log::Info("AnchorGroupDemoInitializer: No saved positions found - starting fresh");
    Log::Info("AnchorGroupDemoInitializer: Loading saved relative positions...");
    LoadPositions();
}

void AnchorGroupDemoInitializer::SavePositions() const
{
    if (Require(anchorGroupFileManager, "Cannot save - AnchorGroupFileManager is null!"))
        anchorGroupFileManager->SaveRelativePositionsToFile();
}

void AnchorGroupDemoInitializer::LoadPositions() const
{
    if (Require(anchorGroupFileManager, "Cannot load - AnchorGroupFileManager is null!"))
        anchorGroupFileManager->LoadRelativePositionsFromFile();
}

void AnchorGroupDemoInitializer::ReinitializeUI() const
{
    if (Require(anchorGroupUIManager, "Cannot reinitialize - AnchorGroupUIManager is null!"))
        anchorGroupUIManager->InitializeForStandaloneMode();
}

void AnchorGroupDemoInitializer::VerifyStandaloneSetup() const
{
    Log::Info("=== AnchorGroupDemoInitializer: Verifying Standalone Setup ===");
    // The && keeps a missing manager from being called; the result is false both when it is
    // missing and when it is not ready.
    const bool managerIsReady =
        Require(anchorGroupManager, "AnchorGroupManager is missing!") && anchorGroupManager->IsReadyForStandaloneMode();
    // Evaluated on its own line, so a missing UI manager is reported even if the first check has
    // failed.
    const bool hasScreen = Require(anchorGroupUIManager, "AnchorGroupUIManager is missing!");
    if (Require(managerIsReady && hasScreen, "Setup verification completed with issues - please check the logs above",
                Log::Level::Warning))
        Log::Info("AnchorGroupDemoInitializer: Setup verification completed successfully!");
    Log::Info("=== End of Setup Verification ===");
}

} // namespace Tillora
