#pragma once

#include <QString>

namespace Tillora {

/// Turns the assistant's Markdown into text for `Text.RichText`. Any markup that the Markdown itself holds is shown
/// as text, so the result has no tags but the converter's own, and none that fetches anything.
namespace MarkdownToTMPConverter {

inline constexpr auto CodeColor = "#E8E8E8";
inline constexpr auto LinkColor = "#4A9EFF";

QString Convert(const QString& markdown);

/// With other colours; keeps the blanks at the ends of lines.
QString Convert(const QString& markdown, const QString& codeColor, const QString& linkColor);

/// Plain text without the Markdown marks.
QString StripMarkdown(const QString& markdown);

} // namespace MarkdownToTMPConverter

} // namespace Tillora
