/*
 * Holds the settings for looks, sound and player preferences as plain values with defaults; only
 * the fonts have logic. The font definitions are the source and the private dictionary is an index
 * built from them, so InitializeFontDictionary must run again after the definitions change.
 */
#pragma once

#include "engine/json/Describe.h"

#include <QColor>
#include <QUrl>

#include <map>

namespace Tillora {

enum class AppFonts { Default, Highlight, Handwritten };
// Boost.Describe knows only the enumerators listed here, so a new one must be added to both lines.
BOOST_DESCRIBE_ENUM(AppFonts, Default, Highlight, Handwritten)

enum class AppTheme { Light, Dark, SystemDefault };

enum class SFXType { ButtonClick, MenuHover, MenuTransition, Success, ErrorNotification };
BOOST_DESCRIBE_ENUM(SFXType, ButtonClick, MenuHover, MenuTransition, Success, ErrorNotification)

struct ColorPalette {
    // Transparent until set, so an unset colour paints nothing.
    QColor primaryColor = Qt::transparent;
    QColor secondaryColor = Qt::transparent;
    QColor accentColor = Qt::transparent;
    QColor backgroundColor = Qt::transparent;
};

/// A font is the name of its family.
class ApplicationSettings {
public:
    struct FontDefinition {
        AppFonts fontType = AppFonts::Default;
        QString font;
        QString description;
    };

    void InitializeFontDictionary();
    QString GetFont(AppFonts fontType) const;
    QString GetDefaultFont() const;

    ColorPalette colorPalette;
    // The order matters: the first entry is also the default font.
    std::vector<FontDefinition> fontDefinitions;
    float uiScaleMultiplier = 1;
    float animationTransitionSpeed = 0.3f;

private:
    std::map<AppFonts, QString> fontDictionary;
};

/// Volumes run from 0 to 1.
struct AudioSettings {
    struct SfxMapping {
        SFXType sfxType = SFXType::ButtonClick;
        QUrl clip;
    };

    // Multiplies the other two: master 0.5 with music 0.5 plays music at about 0.25.
    float masterVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    std::vector<SfxMapping> sfxMappings;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

struct PlayerSettings {
    Resolution selectedResolution;
    // Separate from the rate inside selectedResolution; setting one leaves the other as it was.
    int refreshRate = 60;
    float dragSensitivity = 1;
    AppTheme selectedTheme = AppTheme::Light;
    AppFonts selectedFont = AppFonts::Default;
};

} // namespace Tillora
