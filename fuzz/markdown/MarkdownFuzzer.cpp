// Whatever the Markdown holds, the rich text has no markup but the converter's own.

#include "core/text/MarkdownToTMPConverter.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace Tillora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression ownTags(
        R"re(</?[bius]>|<br>|</span>|<span style="(font-size:\d+px|(font-family:monospace;)?color:#[0-9A-F]{6})">)re");

    const QString markdown = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));
    // With the converter's own tags taken out, any angle bracket left is foreign markup:
    // "<b>a</b>" leaves "a", but "<a>" stays and aborts.
    const QString rest = MarkdownToTMPConverter::Convert(markdown).remove(ownTags);
    if (rest.contains('<') || rest.contains('>'))
        std::abort();
    // Stripping may only shorten. Both sizes count UTF-16 units of the decoded text, not input
    // bytes.
    if (MarkdownToTMPConverter::StripMarkdown(markdown).size() > markdown.size())
        std::abort();
    return 0;
}
