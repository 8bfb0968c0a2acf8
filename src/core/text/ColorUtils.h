#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace Tillora {

namespace ColorUtils {

/// "#" and 3, 4, 6 or 8 digits. The alpha comes last, unlike in QColor's own names.
std::optional<QColor> ParseHtmlColor(const QString& text);

/// "#RRGGBB" in upper case.
QString ToHex(const QColor& color);

/// The "#" is optional. White, with a warning, if the text is no colour.
QColor HexToColor(const QString& hex);

/// Needs the "#". White, with a warning, if the text is no colour.
QColor HexToVisibleColor(const QString& hex, float minBrightness);

/// Opaque, at least half saturated and at least this bright. A brightness above 1 washes the colour out toward white.
QColor EnhanceVisibility(const QColor& color, float minBrightness);

} // namespace ColorUtils

} // namespace Tillora
