#pragma once

#include "engine/gltf/Entry.h"

#include <atomic>
#include <mutex>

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

/// Values that are each made at most once, by whichever thread first asks for one, and then kept.
template<class T>
class ReadOnce {
public:
    explicit ReadOnce(std::size_t count)
        : made(count)
    {
    }
    ReadOnce(const ReadOnce&) = delete;
    ReadOnce& operator=(const ReadOnce&) = delete;
    ~ReadOnce()
    {
        for (auto& slot : made)
            delete slot.load();
    }

    std::size_t Size() const { return made.size(); }

    /// Of two threads that make the same value, the first to finish keeps its own.
    template<class Make>
    const T& Get(std::size_t index, Make make)
    {
        if (const T* known = made[index].load(std::memory_order_acquire))
            return *known;
        auto value = std::make_unique<const T>(make());
        const T* expected = nullptr;
        if (made[index].compare_exchange_strong(expected, value.get(), std::memory_order_acq_rel))
            return *value.release();
        return *expected;
    }

private:
    std::vector<std::atomic<const T*>> made;
};

/// Checked access to a file's tables and data while it is decoded. Several threads may read through it at once.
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
    std::atomic<std::size_t> budget;
    std::vector<QByteArray> buffers;
    /// Each read once: large models have tens of thousands.
    ReadOnce<ViewPlace> views;
    ReadOnce<Accessor> accessors;
    /// Guards the rest.
    std::mutex mutex;
    std::map<std::size_t, QByteArray> decompressed;
    QStringList warnings;
};

} // namespace Engine::Gltf
