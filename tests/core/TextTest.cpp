/*
 * Checks the conversions between values and shown text: times, numbers, colours and Markdown.
 * Inputs are paired with their exact expected output, many at an edge where rounding or parsing
 * changes the answer. Relative times are measured against the clock that the test sets.
 */
#include "core/text/ColorUtils.h"
#include "core/text/Formats.h"
#include "core/text/MarkdownToTMPConverter.h"
#include "core/text/TimeUtils.h"
#include "support/RuntimeTest.h"

#include <QTextDocument>

using namespace Tillora;

using Text = Testing::RuntimeTest;

TEST_F(Text, TimeAgoTruncatesToTheLargestUnit)
{
    constexpr quint64 now = 1'800'000'000;
    constexpr quint64 day = 86'400;
    // The clock stands 0.9 s past now, and the fraction is cut toward zero only at the end: 59.9
    // becomes 59, and 100 seconds ahead, -99.1, becomes -99. Months count as 30 days, so 364 / 30
    // = 12.1 gives 12.
    Clock::SetNow(QDateTime::fromMSecsSinceEpoch(now * 1000 + 900, Qt::UTC));
    const std::pair<quint64, const char*> cases[] = {
        {now - 59, "59 seconds ago"},    {now - 60, "1 minutes ago"},        {now - 5400, "1 hours ago"},
        {now - 29 * day, "29 days ago"}, {now - 364 * day, "12 months ago"}, {now - 400 * day, "1 years ago"},
        {now + 100, "-99 seconds ago"},  {~quint64(0), "Invalid timestamp"},
    };
    for (const auto& [timestamp, text] : cases)
        EXPECT_EQ(TimeUtils::GetTimeAgo(timestamp), text);
}

TEST_F(Text, TimesCrossTheWireWithTheirOffset)
{
    const QDateTime time(QDate(2026, 3, 1), QTime(8, 30, 0, 250), Qt::OffsetFromUTC, -(3 * 3600 + 1800));
    EXPECT_EQ(TimeUtils::ToRoundTripText(time), "2026-03-01T08:30:00.2500000-03:30");
    EXPECT_TRUE(TimeUtils::ParseTimestamp(TimeUtils::ToRoundTripText(time)) == time);
    // 08:30 at -03:30 is 12:00 UTC, which this Unix time stands for. QDateTime compares instants,
    // so the missing offset does not matter.
    EXPECT_TRUE(TimeUtils::ParseTimestamp("1772366400.25") == time);
    EXPECT_FALSE(TimeUtils::ParseTimestamp("nan"));
    EXPECT_EQ(TimeUtils::DateTimeToUnixTimestamp(time), 1772366400u);
    EXPECT_FALSE(TimeUtils::UnixTimestampToDateTime(~quint64(0)));
    EXPECT_EQ(Formats::Date(time, u"dddd, MMM dd"), "Sunday, Mar 01");
}

TEST_F(Text, NumbersHaveNoNegativeZeroAndTrimOnlyDecimals)
{
    // Rounding -0.04 to one decimal leaves a zero whose minus sign is dropped. Halves go away from
    // zero, -2.5 to -3, and trimming must not eat the zeros of 100.
    EXPECT_EQ(Formats::Fixed(-0.04, 1), "0.0");
    EXPECT_EQ(Formats::Fixed(-2.5, 0), "-3");
    EXPECT_EQ(Formats::Trimmed(100, 2), "100");
    EXPECT_EQ(Formats::Trimmed(1.504, 2), "1.5");
}

TEST_F(Text, HexColoursHaveTheirAlphaLast)
{
    // Short forms double each digit: 8 becomes 88, or 136. Eight digits are read as RRGGBBAA,
    // while QColor's own parser would take the first pair as alpha.
    const std::pair<const char*, QColor> cases[] = {
        {"#f80", {255, 136, 0}},    {"f808", {255, 136, 0, 136}},
        {"10A0fF", {16, 160, 255}}, {"#10203040", {16, 32, 48, 64}},
        {"#12345", Qt::white},      {"#1234567", Qt::white},
        {"red", Qt::white},         {"", Qt::white},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ColorUtils::HexToColor(text).rgba(), color.rgba()) << text;
    EXPECT_TRUE(log.Contains("Invalid hex color string: #red. Defaulting to white."));
}

TEST_F(Text, ColoursAreBrightenedChannelByChannel)
{
    using namespace ColorUtils;
    EXPECT_EQ(ToHex(EnhanceVisibility(Qt::black, 0.4f)), "#663333");
    // Doubling turns 33 into 66, stops FF at its maximum and leaves 00; without the # the text
    // yields white.
    EXPECT_EQ(ToHex(HexToVisibleColor("#FF3300", 2)), "#FF6600");
    EXPECT_EQ(ToHex(HexToVisibleColor("FF3300", 2)), "#FFFFFF");
}

TEST_F(Text, MarkdownBecomesRichText)
{
    const QString code = R"(<span style="font-family:monospace;color:#E8E8E8">)";
    // Four # signs make no heading here, although StripMarkdown removes them. Emphasis is
    // converted inside code too, and a link keeps its text but not its address.
    const std::pair<QString, QString> cases[] = {
        {"**a** *b* ___c___ ~~d~~", "<b>a</b> <i>b</i> <b><i>c</i></b> <s>d</s>"},
        {"# Title\n#### no", R"(<span style="font-size:23px"><b>Title</b></span><br>#### no)"},
        {"a  \n***\n b", "a<br>" + QString(21, QChar(0x2500)) + "<br>&nbsp;b"},
        {"```a\nb``` `*c*`", code + "a<br>b</span> " + code + "<i>c</i></span>"},
        {"[x\n[site](http://a) [y]", R"([x<br><span style="color:#4A9EFF"><u>site</u></span> [y])"},
    };
    for (const auto& [markdown, rich] : cases)
        EXPECT_EQ(MarkdownToTMPConverter::Convert(markdown), rich);
    EXPECT_EQ(MarkdownToTMPConverter::StripMarkdown("#### A\n---\n**b** [c](d) `e` <f>"), "A\n\nb c e <f>");
}

TEST_F(Text, OtherMarkupIsShownAsText)
{
    // Holds what HTML or a regular expression's replacement text would act on: tags, an entity, \1
    // and an open comment. All of it must come back as plain characters.
    const QString hostile = R"(<img src="http://a/b.png"> &lt; <a href='x'>y</a> \1 <!--)";
    QTextDocument document;
    document.setHtml(MarkdownToTMPConverter::Convert("**" + hostile + "**"));
    EXPECT_EQ(document.toPlainText(), hostile);
}
