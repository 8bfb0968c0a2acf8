#include "core/text/MarkdownToTMPConverter.h"

#include "core/text/ColorUtils.h"

#include <QRegularExpression>

#include <vector>

namespace Tillora {

namespace MarkdownToTMPConverter {

namespace {

/// Qt's rich text has no relative font sizes, so headings are sized against the body text's pixels.
constexpr int BodyPixels = 15;

struct Rule {
    QRegularExpression pattern;
    QString replacement; ///< Holds none of Markdown's marks, or a later rule would match inside a tag.
};

QRegularExpression LinePattern(const char* pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption);
}

Rule Heading(const char* pattern, int percent)
{
    const int pixels = qRound(BodyPixels * percent / 100.0);
    return {LinePattern(pattern), QString(R"(<span style="font-size:%1px"><b>\1</b></span>)").arg(pixels)};
}

const QRegularExpression& HorizontalRule()
{
    static const auto pattern = LinePattern(R"(^(---|___|\*\*\*)$)");
    return pattern;
}

std::vector<Rule> InlineRules(const QString& codeColor, const QString& linkColor)
{
    const QString code = R"(<span style="font-family:monospace;color:)" + codeColor + R"(">\1</span>)";
    return {
        {QRegularExpression(R"(\*\*\*(.+?)\*\*\*)"), R"(<b><i>\1</i></b>)"},
        {QRegularExpression("___(.+?)___"), R"(<b><i>\1</i></b>)"},
        {QRegularExpression(R"(\*\*(.+?)\*\*)"), R"(<b>\1</b>)"},
        {QRegularExpression("__(.+?)__"), R"(<b>\1</b>)"},
        {QRegularExpression(R"(\*(.+?)\*)"), R"(<i>\1</i>)"},
        {QRegularExpression("_(.+?)_"), R"(<i>\1</i>)"},
        {QRegularExpression("```(.+?)```", QRegularExpression::DotMatchesEverythingOption), code},
        {QRegularExpression("`(.+?)`"), code},
        // If a bracket starts no link, no later one of its line can: giving the line up keeps the search linear.
        {QRegularExpression(R"(\[(?>(.+?)\]\().+?\)|\[.*(*SKIP)(*FAIL))"),
         R"(<span style="color:)" + linkColor + R"("><u>\1</u></span>)"},
        {QRegularExpression("~~(.+?)~~"), R"(<s>\1</s>)"},
    };
}

const std::vector<Rule>& DefaultInlineRules()
{
    static const auto rules = InlineRules(CodeColor, LinkColor);
    return rules;
}

QString ApplyRules(const QString& markdown, const std::vector<Rule>& inlineRules)
{
    static const std::vector<Rule> lineRules{
        Heading("^### (.+)$", 120),
        Heading("^## (.+)$", 130),
        Heading("^# (.+)$", 150),
        {HorizontalRule(), QString(21, QChar(0x2500))},
    };
    QString text = markdown.toHtmlEscaped();
    for (const auto* rules : {&lineRules, &inlineRules}) {
        for (const Rule& rule : *rules)
            text.replace(rule.pattern, rule.replacement);
    }
    return text;
}

/// Rich text would otherwise run the lines together and drop their indentation.
QString KeepWhitespace(QString text)
{
    return text.replace("\n ", "\n&nbsp;").replace("  ", " &nbsp;").replace('\n', "<br>");
}

} // namespace

QString Convert(const QString& markdown)
{
    return KeepWhitespace(ApplyRules(markdown, DefaultInlineRules()).replace("  \n", "\n"));
}

QString Convert(const QString& markdown, const QString& codeColor, const QString& linkColor)
{
    using namespace ColorUtils;
    return KeepWhitespace(
        ApplyRules(markdown, InlineRules(ToHex(HexToColor(codeColor)), ToHex(HexToColor(linkColor)))));
}

QString StripMarkdown(const QString& markdown)
{
    static const auto headingMark = LinePattern(R"(^#{1,6}\s+)");
    QString text = markdown;
    text.remove(headingMark).remove(HorizontalRule());
    for (const Rule& rule : DefaultInlineRules())
        text.replace(rule.pattern, R"(\1)");
    return text;
}

} // namespace MarkdownToTMPConverter

} // namespace Tillora
