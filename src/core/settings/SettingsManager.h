#pragma once

#include "core/settings/Settings.h"
#include "engine/runtime/Vocabulary.h"

class QMediaPlayer;

namespace Tillora {

/// Holds the application, audio and player settings and applies them. Changes last until the app ends.
class SettingsManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitializeSettings();

    void SetMasterVolume(float volume);
    /// The level that all of this manager's sounds are mixed at; -80 is silence.
    float MasterVolumeDecibels() const { return masterDecibels; }
    void PlaySFX(SFXType sfxType);
    QUrl GetSFXClip(SFXType sfxType) const;
    void SetMusic(const QUrl& music);

    void SetActiveFont(AppFonts fontType);
    QString ApplyCurrentFont() const;
    static std::vector<AppFonts> GetAvailableFonts();

    void SetResolution(Resolution resolution);
    void SetTheme(AppTheme theme) { playerSettings.selectedTheme = theme; }
    ColorPalette GetCurrentColorPalette() const { return appSettings.colorPalette; }

    ApplicationSettings appSettings;
    PlayerSettings playerSettings;
    AudioSettings audioSettings;

private:
    void Play(QMediaPlayer*& player, const QUrl& clip);
    void ApplyVolumes();

    std::map<SFXType, QUrl> sfxDictionary;
    float masterDecibels = 0;
    // Made on first use: opening the audio system is slow.
    QMediaPlayer* musicSource = nullptr;
    QMediaPlayer* sfxSource = nullptr;
};

} // namespace Tillora
