/*
 * Makes repeatable text and packs it into a gzip, zlib or raw deflate stream in one pass, so that
 * tests can serve it whole, cut or damaged.
 */
#pragma once

#include <QByteArray>

#include <zlib.h>

namespace Testing {

/// zlib's window bits for the three forms that answers come in.
constexpr int Gzip = 15 + 16, Zlib = 15, RawDeflate = -15;

inline QByteArray Compress(const QByteArray& data, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size these settings can need, so the one Z_FINISH call has
    // room for the whole stream.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, data.size())), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

/// Text that compresses, though not to nothing.
inline QByteArray Readings(int count)
{
    QByteArray text;
    // The remainders vary the lines: i = 2 gives "sensor 2 read 5831", since 15838 - 10007 = 5831.
    for (int i = 0; i < count; ++i)
        text += "sensor " + QByteArray::number(i % 97) + " read " + QByteArray::number(i * 7919 % 10007) + "\n";
    return text;
}

} // namespace Testing
