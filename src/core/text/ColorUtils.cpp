/*
 * Parses hex colours and raises the saturation and brightness of weak ones. Both Hex functions go
 * through ParseHtmlColor and turn its empty result into a logged white, so only direct callers of
 * the parser must handle bad text.
 */
#include "core/text/ColorUtils.h"

#include "engine/runtime/Log.h"

#include <QRegularExpression>

#include <algorithm>

namespace Tillora {

namespace ColorUtils {

namespace {

QColor WhiteInPlaceOf(const QString& text)
{
    Engine::Log::Warning("Invalid hex color string: {0}. Defaulting to white.", text);
    return Qt::white;
}

} // namespace

std::optional<QColor> ParseHtmlColor(const QString& text)
{
    static const QRegularExpression form(R"(\A#([0-9a-fA-F]{3,4}){1,2}\z)");
    const qsizetype digits = text.size() - 1;
    // The pattern also accepts 3 + 4 = 7 digits, which is no colour form, so that length is
    // refused separately.
    if (digits == 7 || !text.contains(form))
        return std::nullopt;

    const qsizetype width = digits < 6 ? 1 : 2;
    const auto channel = [&](qsizetype index) {
        // A short form doubles its digit, and a missing alpha reads as opaque: "#F80" gives 255,
        // 136, 0 and 255.
        return index * width < digits ? text.mid(1 + index * width, width).repeated(2 / width).toInt(nullptr, 16) : 255;
    };
    return QColor(channel(0), channel(1), channel(2), channel(3));
}

QString ToHex(const QColor& color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QColor HexToColor(const QString& hex)
{
    const QString text = hex.startsWith('#') ? hex : '#' + hex;
    const auto color = ParseHtmlColor(text);
    return color ? *color : WhiteInPlaceOf(text);
}

QColor HexToVisibleColor(const QString& hex, float minBrightness)
{
    const auto color = ParseHtmlColor(hex);
    return color ? EnhanceVisibility(*color, minBrightness) : WhiteInPlaceOf(hex);
}

QColor EnhanceVisibility(const QColor& color, float minBrightness)
{
    const float hue = std::max(color.hsvHueF(), 0.0f); // Qt gives a grey the hue -1
    // Brightness is left out here and multiplied in below: a mid grey becomes about (1, 0.5, 0.5),
    // and a value of 1.5 then makes it (1, 0.75, 0.75).
    const QColor full = QColor::fromHsvF(hue, std::max(color.hsvSaturationF(), 0.5f), 1).toRgb();
    const float value = std::max(color.valueF(), minBrightness);

    // Each channel saturates on its own, as on a screen. Qt Quick would wrap one that is above 1.
    const auto scaled = [value](float channel) { return std::min(channel * value, 1.0f); };
    return QColor::fromRgbF(scaled(full.redF()), scaled(full.greenF()), scaled(full.blueF()));
}

} // namespace ColorUtils

} // namespace Tillora
