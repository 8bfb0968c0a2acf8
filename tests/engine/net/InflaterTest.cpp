#include "engine/net/Inflater.h"
#include "Compression.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace {

/// What the pieces decode to, or why they do not.
QByteArray Decode(const char* encoding, const QList<QByteArray>& pieces)
{
    const auto inflater = Inflater::For(encoding, 1 << 20);
    QByteArray decoded;
    for (const auto& piece : pieces) {
        if (inflater->Inflate(piece, [&](const QByteArray& bytes) { return decoded += bytes, true; })
            != Inflater::Result::Ok)
            return "<corrupt>";
    }
    return inflater->IsUnfinished() ? "<unfinished>" : decoded;
}

/// The ways a network may cut `wire`: in two at every place, and into single bytes.
QList<QList<QByteArray>> Cuts(const QByteArray& wire)
{
    QList<QByteArray> bytes;
    for (const char byte : wire)
        bytes.append(QByteArray(1, byte));
    QList<QList<QByteArray>> cuts{{wire}, bytes};
    for (qsizetype at = 1; at < wire.size(); ++at)
        cuts.append({wire.first(at), wire.sliced(at)});
    return cuts;
}

} // namespace

TEST(InflaterTest, DecodesASoundAnswerHoweverItIsCut)
{
    const QByteArray text = Readings(100);
    const std::pair<const char*, int> forms[] = {{"gzip", Gzip}, {"deflate", Zlib}, {"deflate", RawDeflate}};
    for (const auto& [encoding, windowBits] : forms) {
        const QByteArray wire = Compress(text, windowBits);
        for (const auto& pieces : Cuts(wire)) {
            ASSERT_TRUE(Decode(encoding, pieces) == text)
                << windowBits << ", first piece " << pieces.first().size() << " of " << pieces.size();
        }
        // A body that ends before its stream does is unfinished, however little came.
        EXPECT_EQ(Decode(encoding, {wire.first(1)}), "<unfinished>") << windowBits;
        EXPECT_EQ(Decode(encoding, {wire.chopped(1)}), "<unfinished>") << windowBits;
    }
}
