/*
 * Hands out a file's bytes by following the chain from accessor to buffer view to buffer, with a
 * range check at each step. The constructor sets the budget and lists the buffers; after that,
 * each view and accessor is worked out on first use and kept in a ReadOnce slot. Most results
 * point into memory owned by the File or the Reader, so both must outlive them. What must be
 * unpacked, or filled in from sparse values, is first charged to a budget shared by all threads.
 * Bad input ends in Fail with a text for the user.
 */
#include "engine/gltf/Reader.h"

#include "engine/gltf/File.h"

#include <QtEndian>
#include <meshoptimizer.h>

namespace Engine::Gltf {
namespace {

// Far beyond what compression and shared data give in real files.
constexpr std::size_t LeastBudget = 32 << 20;
// A 1 MiB file may spend 32 + 400 = 432 MiB; from a little over 5 MiB on, the upper limit applies.
constexpr std::size_t BudgetPerByte = 400;
constexpr std::size_t MostBudget = std::size_t{2} << 30;

template<class T>
float ComponentAt(const char* element, int component, bool normalized)
{
    // A signed type reaches one step further below zero than above: as a byte, 127 gives 1 but
    // -128 gives -1.008, which is raised to -1.
    const auto value = static_cast<float>(qFromLittleEndian<T>(element + component * sizeof(T)));
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.0F) : value;
}

template<class T>
QVector4D Vector(const char* element, int components, bool normalized)
{
    QVector4D vector(0, 0, 0, 1);
    for (int component = 0; component < components; ++component)
        vector[component] = ComponentAt<T>(element, component, normalized);
    return vector;
}

int ComponentsOf(std::string_view type)
{
    static constexpr std::array<std::string_view, 4> Types{"SCALAR", "VEC2", "VEC3", "VEC4"};
    const auto found = std::ranges::find(Types, type);
    if (found == Types.end())
        Fail("an accessor has the wrong type");
    return static_cast<int>(found - Types.begin()) + 1;
}

// Works in place on data already decoded. An unknown filter, or a known one with a stride it can't
// take, falls through to the last case and gives false, which Decompress reports as damage.
bool ApplyFilter(const QString& filter, char* data, std::size_t count, std::size_t stride)
{
    if (filter == "OCTAHEDRAL" && (stride == 4 || stride == 8))
        meshopt_decodeFilterOct(data, count, stride);
    else if (filter == "QUATERNION" && stride == 8)
        meshopt_decodeFilterQuat(data, count, stride);
    else if (filter == "EXPONENTIAL")
        meshopt_decodeFilterExp(data, count, stride);
    else
        return filter.isEmpty() || filter == "NONE";
    return true;
}

} // namespace

std::size_t Accessor::ElementSize() const
{
    // Locate and Materialize both call this, so an accessor read by ReadAccessor has had its
    // component type checked here before an element is read.
    switch (type) {
    case Byte:
    case UnsignedByte:
        return components;
    case Short:
    case UnsignedShort:
        return 2UL * components;
    case UnsignedInt:
    case Float:
        return 4UL * components;
    default:
        Fail("an accessor has the wrong type");
    }
}

QVector4D Accessor::VectorAt(std::size_t index) const
{
    const char* element = data + index * stride;
    switch (type) {
    case Byte:
        return Vector<qint8>(element, components, normalized);
    case UnsignedByte:
        return Vector<quint8>(element, components, normalized);
    case Short:
        return Vector<qint16>(element, components, normalized);
    case UnsignedShort:
        return Vector<quint16>(element, components, normalized);
    case UnsignedInt:
        return Vector<quint32>(element, components, normalized);
    // Float is what remains, since ElementSize refuses other types. Its values are used as they
    // are, whatever `normalized` says.
    default:
        return Vector<float>(element, components, false);
    }
}

quint32 Accessor::IndexAt(std::size_t index) const
{
    const char* element = data + index * stride;
    switch (type) {
    case UnsignedByte:
        return static_cast<quint8>(*element);
    case UnsignedShort:
        return qFromLittleEndian<quint16>(element);
    case UnsignedInt:
        return qFromLittleEndian<quint32>(element);
    default:
        Fail("indices have the wrong type");
    }
}

Reader::Reader(const File& file)
    : file(file)
    , root(file.json)
    , views(root.List("bufferViews").size())
    , accessors(root.List("accessors").size())
{
    std::size_t size = file.bytes.size();
    for (const auto& content : file.external)
        size += content.size();
    // Counts the external files too, so a small JSON file with large buffers beside it gets a
    // budget to match.
    budget = std::min(LeastBudget + size * BudgetPerByte, MostBudget);
    for (const auto& value : root.List("buffers")) {
        const Entry buffer(value);
        if (buffer.Has("uri"))
            buffers.push_back(Resource(buffer.Text("uri")));
        else if (buffers.empty())
            buffers.push_back(QByteArray::fromRawData(file.binaryChunk.data(), file.binaryChunk.size()));
        else
            buffers.emplace_back();
    }
}

Entry Reader::Item(const char* table, std::size_t index) const
{
    const auto items = root.List(table);
    if (index >= items.size())
        Fail("there is no entry {0} in \"{1}\"", index, table);
    return Entry(items[index]);
}

void Reader::Spend(std::size_t bytes)
{
    std::size_t left = budget.load();
    // A failed exchange loads the current budget into `left`, so the check is repeated against
    // what other threads have left over. The budget therefore can't wrap below zero.
    do {
        if (bytes > left)
            Fail("it claims more data than a file of its size can hold");
    } while (!budget.compare_exchange_weak(left, left - bytes));
}

void Reader::Warn(const QString& warning)
{
    const std::scoped_lock lock(mutex);
    if (!warnings.contains(warning))
        warnings.append(warning);
}

QByteArray Reader::Resource(const QString& uri) const
{
    if (uri.startsWith("data:"))
        return QByteArray::fromBase64(QStringView(uri).mid(uri.indexOf(',') + 1).toLatin1());
    return file.external.value(uri);
}

// Also reads the compressed source in Decompress, because the extension object names its buffer,
// offset and length with the same keys as a buffer view.
QByteArrayView Reader::Range(const Entry& view)
{
    const std::size_t index = view.Required("buffer");
    if (index >= buffers.size())
        Fail("there is no entry {0} in \"{1}\"", index, "buffers");
    const QByteArrayView buffer = buffers[index];
    const auto offset = static_cast<qsizetype>(view.Whole("byteOffset").value_or(0));
    const auto length = static_cast<qsizetype>(view.Required("byteLength"));
    if (offset + length > buffer.size())
        Fail("a buffer view reaches beyond its buffer");
    return buffer.sliced(offset, length);
}

QByteArrayView Reader::View(std::size_t index)
{
    return Place(index).bytes;
}

const Reader::ViewPlace& Reader::Place(std::size_t index)
{
    if (index >= views.Size())
        Fail("there is no entry {0} in \"{1}\"", index, "bufferViews");
    // The slot is not locked while the value is made, so two threads may both run this for one
    // view; it has to give an equal result each time.
    return views.Get(index, [&] {
        const Entry view = Item("bufferViews", index);
        const std::size_t stride = view.Whole("byteStride").value_or(0);
        if (!view.Uses("EXT_meshopt_compression"))
            return ViewPlace{Range(view), stride};
        QByteArray bytes = Decompress(view.Extension("EXT_meshopt_compression"));
        // The lock is taken after decompression, so that different views are unpacked in parallel.
        // If two threads unpack the same view, try_emplace keeps the first bytes and both results
        // point at those. A std::map doesn't move its values when others are added, so the
        // pointers stay good.
        const std::scoped_lock lock(mutex);
        return ViewPlace{decompressed.try_emplace(index, std::move(bytes)).first->second, stride};
    });
}

QByteArray Reader::Decompress(const Entry& compressed)
{
    const QByteArrayView source = Range(compressed);
    const std::size_t count = compressed.Required("count");
    const std::size_t stride = compressed.Required("byteStride");
    // Charged before the allocation, so that a false count is refused before it takes memory.
    Spend(count * stride);
    QByteArray result(static_cast<qsizetype>(count * stride), Qt::Uninitialized);

    // The decoders only assert what they need of the counts and strides.
    const auto decode = [&](int (*decoder)(void*, std::size_t, std::size_t, const unsigned char*, std::size_t)) {
        return decoder(result.data(), count, stride, reinterpret_cast<const unsigned char*>(source.data()),
                       source.size())
            == 0;
    };
    const QString mode = compressed.Text("mode");
    const bool indexStride = stride == 2 || stride == 4;
    bool decoded = false;
    // A mode and stride that fit none of these cases leave `decoded` false and end in the failure
    // below. The filter runs only once the decoder has succeeded.
    if (mode == "ATTRIBUTES" && stride > 0 && stride <= 256 && stride % 4 == 0)
        decoded =
            decode(meshopt_decodeVertexBuffer) && ApplyFilter(compressed.Text("filter"), result.data(), count, stride);
    else if (mode == "TRIANGLES" && indexStride && count % 3 == 0)
        decoded = decode(meshopt_decodeIndexBuffer);
    else if (mode == "INDICES" && indexStride)
        decoded = decode(meshopt_decodeIndexSequence);
    if (!decoded)
        Fail("its meshopt data is damaged");
    return result;
}

Accessor Reader::GetAccessor(std::size_t index)
{
    if (index >= accessors.Size())
        Fail("there is no entry {0} in \"{1}\"", index, "accessors");
    // Returns a copy, but a cheap one: QByteArray shares its block between copies, so `data` stays
    // valid in each as long as nobody writes to `storage`.
    return accessors.Get(index, [&] { return ReadAccessor(index); });
}

Accessor Reader::ReadAccessor(std::size_t index)
{
    const Entry entry = Item("accessors", index);
    Accessor accessor{.count = entry.Required("count"),
                      .type = entry.Required("componentType"),
                      .components = ComponentsOf(entry.Word("type")),
                      .normalized = entry.Flag("normalized")};
    // With a view alone, the accessor points straight into it. Without a view it becomes a block
    // of zeros, and with sparse values it becomes a private copy, since shared bytes must not be
    // changed.
    if (entry.Has("bufferView"))
        Locate(accessor, entry);
    if (!entry.Has("bufferView") || entry.Has("sparse"))
        Materialize(accessor, entry.Child("sparse"));
    return accessor;
}

void Reader::Locate(Accessor& accessor, const Entry& place)
{
    const auto& [bytes, stride] = Place(place.Required("bufferView"));
    const std::size_t offset = place.Whole("byteOffset").value_or(0);
    // A stride of 0 means packed elements: three floats then get a stride of 12.
    accessor.stride = std::max(stride, accessor.ElementSize());
    // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at a
    // stride of 32 take 2 * 32 + 12 = 76 bytes. A count of 0 is handled apart because count - 1
    // would wrap.
    const std::size_t length =
        accessor.count == 0 ? 0 : (accessor.count - 1) * accessor.stride + accessor.ElementSize();
    if (offset + length > static_cast<std::size_t>(bytes.size()))
        Fail("an accessor reaches beyond its buffer view");
    accessor.data = bytes.data() + offset;
}

// Gives the accessor a packed block of its own: zeros, then the elements it already points at, if
// there are any, then the sparse values on top.
void Reader::Materialize(Accessor& accessor, const Entry& sparse)
{
    const std::size_t size = accessor.ElementSize();
    Spend(accessor.count * size);
    accessor.storage.fill(0, static_cast<qsizetype>(accessor.count * size));
    char* elements = accessor.storage.data();
    for (std::size_t index = 0; accessor.data && index < accessor.count; ++index)
        std::memcpy(elements + index * size, accessor.data + index * accessor.stride, size);
    // From here on the old stride no longer applies, as the copy left out the gaps between
    // elements.
    accessor.data = elements;
    accessor.stride = size;
    if (!sparse.Has("count"))
        return;

    Accessor places{.count = sparse.Required("count"), .type = sparse.Child("indices").Required("componentType")};
    Accessor values{.count = places.count, .type = accessor.type, .components = accessor.components};
    Locate(places, sparse.Child("indices"));
    Locate(values, sparse.Child("values"));
    // No memory is taken here; the charge limits the time spent when many accessors name long
    // sparse lists.
    Spend(values.count * size);
    for (std::size_t index = 0; index < places.count; ++index) {
        if (places.IndexAt(index) >= accessor.count)
            Fail("an index is out of range");
        // When a place is listed twice, the later value wins.
        std::memcpy(elements + places.IndexAt(index) * size, values.data + index * values.stride, size);
    }
}

} // namespace Engine::Gltf
