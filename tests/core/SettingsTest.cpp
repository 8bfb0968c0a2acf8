/*
 * Checks lookups from the settings: priority levels with their colours, sounds, fonts, icons and
 * the master volume. They depend on the Settings and Options objects that globals holds, so a test
 * changes or destroys these and then asks again. Where nothing matches, a fallback value is
 * expected instead of a failure.
 */
#include "core/settings/PriorityUtility.h"
#include "support/CoreTest.h"

using namespace Tillora;

using Settings = Testing::CoreTest;

TEST_F(Settings, LevelsMapToPrioritiesByIdentity)
{
    const auto levels = PriorityUtility::GetAllPriorityLevelData();
    ASSERT_EQ(levels.size(), 5u);
    for (const auto& level : levels) {
        const TaskPriority priority = PriorityUtility::GetTaskPriorityFromLevelData(level);
        EXPECT_EQ(Engine::EnumName(priority), level->Name.toLower());
        EXPECT_EQ(PriorityUtility::GetPriorityLevelData(priority), level);
    }
    // A copy with equal fields is not one of the stored levels, so it falls back to lowest, as
    // null does.
    const auto copy = std::make_shared<PriorityLevelData1>(*levels[0]);
    EXPECT_EQ(PriorityUtility::GetTaskPriorityFromLevelData(copy), TaskPriority::lowest);

    QString shown;
    PriorityUtility::OnFailure.Add(globals.Get(), [&](const QString&, const QString& text) { shown = text; });
    EXPECT_EQ(PriorityUtility::GetTaskPriorityFromLevelData(nullptr), TaskPriority::lowest);
    EXPECT_EQ(shown, "PriorityLevelData1 is null!");
}

TEST_F(Settings, AMissingLevelIsMagenta)
{
    EXPECT_EQ(PriorityUtility::GetPriorityColor(TaskPriority::medium).name(), "#ffab00");
    // No level exists for 9, nor for medium once Options is destroyed below, and magenta marks the
    // gap.
    EXPECT_EQ(PriorityUtility::GetPriorityColor(TaskPriority(9)).name(), "#ff00ff");

    globals->Options->Destroy();
    EXPECT_EQ(PriorityUtility::GetPriorityColor(TaskPriority::medium).name(), "#ff00ff");
    EXPECT_EQ(PriorityUtility::GetPrioritySprite(TaskPriority::medium), "");
    EXPECT_TRUE(log.Contains("PriorityUtility has not been initialized!"));
}

TEST_F(Settings, TheFirstSoundAndFontWinButTheLastIcon)
{
    SettingsManager& settings = *globals->Settings;
    settings.audioSettings.sfxMappings = {{SFXType::Success, QUrl("a.wav")}, {SFXType::Success, QUrl("b.wav")}};
    settings.appSettings.fontDefinitions = {{AppFonts::Highlight, "A"}, {AppFonts::Highlight, "B"}};
    globals->Options->ppeDefaultSprites = {{"hat", "a"}, {"hat", "b"}, {"", "c"}};
    settings.InitializeSettings();
    Frames();

    // Of two sounds under one key the first stays and the second is logged; of two icons the last
    // stays. Handwritten has no font of its own and gets A from Highlight.
    EXPECT_EQ(settings.GetSFXClip(SFXType::Success).path(), "a.wav");
    EXPECT_TRUE(log.Contains("Duplicate SFX entry for Success"));
    EXPECT_EQ(settings.appSettings.GetFont(AppFonts::Handwritten), "A");
    EXPECT_EQ(globals->Options->GetPPEIcon("hat"), "b");
    EXPECT_EQ(globals->Options->GetPPEIcon(""), globals->Options->defaultPPEImage);
}

TEST_F(Settings, TheMasterVolumeIsInDecibelsDownToSilence)
{
    // The level is 20 * log10(volume): 0.5 gives -6.02 and 0.1 gives -20. Zero has no finite
    // logarithm and is held at -80.
    for (const auto& [volume, decibels] : {std::pair(0.5f, -6.02), {0.1f, -20}, {0.0f, -80}}) {
        globals->Settings->SetMasterVolume(volume);
        EXPECT_NEAR(globals->Settings->MasterVolumeDecibels(), decibels, 0.01);
    }
}
