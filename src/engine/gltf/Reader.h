#pragma once

#include "engine/gltf/Entry.h"

namespace Engine::Gltf {

class File;

/// A run of numbers or vectors in the file's data. Its range has been checked; an index must be below `count`.
struct Accessor {
    enum Type { Byte = 5120, UnsignedByte, Short, UnsignedShort, UnsignedInt = 5125, Float };

    std::size_t ElementSize() const;
    /// Components that it lacks are 0, and a fourth is 1.
    QVector4D VectorAt(std::size_t index) const;
    quint32 IndexAt(std::size_t index) const;

    const char* data = nullptr;
    std::size_t count = 0;
    std::size_t stride = 0;
    std::size_t type = Float;
    int components = 1;
    bool normalized = false;
    QByteArray storage; ///< Holds `data` when that is not in one of the file's buffers.
};

/// Checked access to a file's tables and data while it is decoded.
class Reader {
public:
    explicit Reader(const File& file);

    const Entry& Root() const { return root; }
    Entry Item(const char* table, std::size_t index) const;

    /// The bytes of a buffer view, decompressed.
    QByteArrayView View(std::size_t index);
    /// The bytes at an address; empty when they have not been supplied.
    QByteArray Resource(const QString& uri) const;
    Accessor GetAccessor(std::size_t index);

    /// Call before making anything whose size the file dictates. A small file cannot claim much memory or time.
    void Spend(std::size_t bytes);
    void Warn(const QString& warning);
    const QStringList& Warnings() const { return warnings; }

private:
    /// A buffer view as it is read the first time.
    struct ViewPlace {
        QByteArrayView bytes;
        std::size_t stride = 0;
    };

    const ViewPlace& Place(std::size_t index);
    QByteArrayView Range(const Entry& view);
    QByteArray Decompress(const Entry& compressed);
    Accessor ReadAccessor(std::size_t index);
    void Locate(Accessor& accessor, const Entry& place);
    void Materialize(Accessor& accessor, const Entry& sparse);

    const File& file;
    Entry root;
    std::size_t budget;
    std::map<std::size_t, QByteArray> buffers;
    std::map<std::size_t, QByteArray> decompressed;
    /// Each read once: large models have tens of thousands.
    std::vector<std::optional<ViewPlace>> views;
    std::vector<std::optional<Accessor>> accessors;
    QStringList warnings;
};

} // namespace Engine::Gltf
