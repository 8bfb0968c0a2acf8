#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

namespace Engine {

/// Decodes a gzip or deflate body piece by piece, as it arrives.
class Inflater {
public:
    enum class Result { Ok, Corrupt, TooLarge, Refused };

    /// Nothing for an encoding that is not one of these two. Decoding more than `limit` bytes fails.
    static std::unique_ptr<Inflater> For(const QByteArray& contentEncoding, qint64 limit);
    ~Inflater();

    /// Hands what `wire` decodes to to `sink`, in pieces; a `false` from `sink` stops with `Refused`.
    Result Inflate(const QByteArray& wire, const std::function<bool(const QByteArray&)>& sink);
    /// True once bytes came but not yet the end of the compressed stream.
    bool IsUnfinished() const { return started && !ended; }

private:
    struct Stream;

    Inflater(bool gzip, qint64 limit);
    bool Begin(const QByteArray& head);
    Result Decode(const QByteArray& wire, const std::function<bool(const QByteArray&)>& sink);

    std::unique_ptr<Stream> stream;
    /// The first bytes, kept until there are enough to tell the two forms of deflate apart.
    QByteArray head;
    bool gzip;
    qint64 limit;
    qint64 decoded = 0;
    bool started = false;
    bool ended = false;
};

} // namespace Engine
