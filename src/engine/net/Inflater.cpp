#include "engine/net/Inflater.h"

#include <zlib.h>

namespace Engine {
namespace {

constexpr int AnyHeader = 15 + 32; // gzip or zlib, told apart by the stream's own header
constexpr int NoHeader = -15;
constexpr qsizetype PieceBytes = 64 << 10;
constexpr qsizetype ZlibHeaderBytes = 2;

/// "deflate" is meant to be zlib's format, but some servers send the bare stream.
bool HasZlibHeader(const QByteArray& head)
{
    const auto first = static_cast<unsigned char>(head[0]), second = static_cast<unsigned char>(head[1]);
    return (first & 0x0f) == Z_DEFLATED && (first << 8 | second) % 31 == 0;
}

} // namespace

struct Inflater::Stream {
    ~Stream() { inflateEnd(&z); }

    z_stream z{};
};

std::unique_ptr<Inflater> Inflater::For(const QByteArray& contentEncoding, qint64 limit)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip")
        return std::unique_ptr<Inflater>(new Inflater(true, limit));
    if (encoding == "deflate")
        return std::unique_ptr<Inflater>(new Inflater(false, limit));
    return nullptr;
}

Inflater::Inflater(bool gzip, qint64 limit)
    : gzip(gzip)
    , limit(limit)
{
}

Inflater::~Inflater() = default;

bool Inflater::Begin(const QByteArray& head)
{
    const int windowBits = gzip || HasZlibHeader(head) ? AnyHeader : NoHeader;
    auto opened = std::make_unique<Stream>();
    if (inflateInit2(&opened->z, windowBits) != Z_OK)
        return false;
    stream = std::move(opened);
    return true;
}

Inflater::Result Inflater::Inflate(const QByteArray& wire, const std::function<bool(const QByteArray&)>& sink)
{
    if (wire.isEmpty() || ended) // what follows the end of the stream is not part of the body
        return Result::Ok;
    started = true;
    if (stream)
        return Decode(wire, sink);
    // The network may cut the body anywhere, even after its first byte.
    head += wire;
    if (head.size() < ZlibHeaderBytes)
        return Result::Ok;
    if (!Begin(head))
        return Result::Corrupt;
    return Decode(std::exchange(head, {}), sink);
}

Inflater::Result Inflater::Decode(const QByteArray& wire, const std::function<bool(const QByteArray&)>& sink)
{
    auto& z = stream->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(wire.data()));
    z.avail_in = static_cast<uInt>(wire.size());
    QByteArray piece(PieceBytes, Qt::Uninitialized);
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(piece.data());
        z.avail_out = static_cast<uInt>(piece.size());
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR) // all taken in, and nothing more to give out
            break;
        if (status != Z_OK && status != Z_STREAM_END)
            return Result::Corrupt;
        ended = status == Z_STREAM_END;
        const qsizetype produced = piece.size() - z.avail_out;
        decoded += produced;
        if (decoded > limit)
            return Result::TooLarge;
        if (produced > 0 && !sink(piece.first(produced)))
            return Result::Refused;
        if (ended || (z.avail_in == 0 && z.avail_out > 0))
            break;
    }
    return Result::Ok;
}

} // namespace Engine
