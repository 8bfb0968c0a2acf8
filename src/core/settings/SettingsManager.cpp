/*
 * Applies the sound, font and window size settings. InitializeSettings indexes the clips and
 * fonts, so it has to run before lookups can find them. Music and effects each have one player,
 * made on first use, whose volume is the master factor times its own setting.
 */
#include "core/settings/SettingsManager.h"

#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QWindow>

#include <cmath>

namespace Tillora {

namespace {

constexpr float SilenceDecibels = -80;

} // namespace

void SettingsManager::InitializeSettings()
{
    sfxDictionary.clear();
    for (const auto& [sfxType, clip] : audioSettings.sfxMappings) {
        if (!sfxDictionary.emplace(sfxType, clip).second)
            Log::Warning("Duplicate SFX entry for {0}", Engine::EnumName(sfxType));
    }
    appSettings.InitializeFontDictionary();
    SetMasterVolume(audioSettings.masterVolume);
}

void SettingsManager::SetMasterVolume(float volume)
{
    audioSettings.masterVolume = volume;
    // The logarithm has no finite value at 0, so that case is split off. A volume of 0.5 becomes
    // about -6 dB, which ApplyVolumes turns back into 0.5.
    masterDecibels = volume > 0 ? std::max(20 * std::log10(volume), SilenceDecibels) : SilenceDecibels;
    ApplyVolumes();
}

void SettingsManager::ApplyVolumes()
{
    const float master = masterDecibels > SilenceDecibels ? std::pow(10.0f, masterDecibels / 20) : 0;
    // A player that does not exist yet is skipped; Play applies the volumes when it makes one.
    if (musicSource)
        musicSource->audioOutput()->setVolume(master * audioSettings.musicVolume);
    if (sfxSource)
        sfxSource->audioOutput()->setVolume(master * audioSettings.sfxVolume);
}

void SettingsManager::PlaySFX(SFXType sfxType)
{
    // A missing clip leaves the sound that is playing untouched.
    if (const QUrl clip = GetSFXClip(sfxType); !clip.isEmpty())
        Play(sfxSource, clip);
}

QUrl SettingsManager::GetSFXClip(SFXType sfxType) const
{
    if (const auto found = sfxDictionary.find(sfxType); found != sfxDictionary.end())
        return found->second;
    Log::Warning("SFX clip {0} not configured!", Engine::EnumName(sfxType));
    return {};
}

void SettingsManager::SetMusic(const QUrl& music)
{
    Play(musicSource, music);
}

// Takes the pointer by reference, so that a new player lands in the caller's member. Qt's parent
// links make this object own the player, and the player its output.
void SettingsManager::Play(QMediaPlayer*& player, const QUrl& clip)
{
    if (!player) {
        player = new QMediaPlayer(this);
        player->setAudioOutput(new QAudioOutput(player));
        // A new output starts at full volume, so the settings must be applied before it plays.
        ApplyVolumes();
    }
    player->stop();
    player->setSource(clip);
    player->play();
}

void SettingsManager::SetActiveFont(AppFonts fontType)
{
    playerSettings.selectedFont = fontType;
    ApplyCurrentFont();
}

QString SettingsManager::ApplyCurrentFont() const
{
    return appSettings.GetFont(playerSettings.selectedFont);
}

std::vector<AppFonts> SettingsManager::GetAvailableFonts()
{
    return {AppFonts::Default, AppFonts::Highlight, AppFonts::Handwritten};
}

void SettingsManager::SetResolution(Resolution resolution)
{
    playerSettings.selectedResolution = resolution;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Maximised and full-screen windows keep their size, as do dialogs and popups, whose type
        // differs.
        if (window->type() == Qt::Window && window->visibility() == QWindow::Windowed)
            window->resize(resolution.width, resolution.height);
    }
}

} // namespace Tillora
