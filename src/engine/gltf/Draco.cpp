#include "engine/gltf/Decoding.h"

#include <draco/compression/decode.h>

namespace Engine::Gltf {
namespace {

/// An accessor of four-byte components with memory of its own, which `fill` writes.
template<class Component, class Fill>
Accessor Filled(Reader& reader, std::size_t count, int components, Fill fill)
{
    Accessor accessor{.count = count,
                      .stride = components * sizeof(Component),
                      .type = std::is_integral_v<Component> ? Accessor::UnsignedInt : Accessor::Float,
                      .components = components};
    reader.Spend(count * accessor.stride);
    accessor.storage.resize(static_cast<qsizetype>(count * accessor.stride));
    auto* values = reinterpret_cast<Component*>(accessor.storage.data());
    for (quint32 index = 0; index < count; ++index)
        fill(index, values + std::size_t{index} * components);
    accessor.data = accessor.storage.constData();
    return accessor;
}

Accessor ReadAttribute(Reader& reader, const draco::Mesh& mesh, std::size_t id)
{
    const auto* attribute = mesh.GetAttributeByUniqueId(static_cast<quint32>(id));
    if (!attribute || !attribute->IsValid() || attribute->num_components() < 1 || attribute->num_components() > 4
        || (!attribute->is_mapping_identity() && attribute->indices_map_size() < mesh.num_points()))
        Fail("its Draco data is damaged");
    return Filled<float>(reader, mesh.num_points(), attribute->num_components(),
                         [attribute](quint32 point, float* values) {
                             const auto index = attribute->mapped_index(draco::PointIndex(point));
                             if (index.value() >= attribute->size() || !attribute->ConvertValue(index, values))
                                 Fail("its Draco data is damaged");
                         });
}

} // namespace

Geometry DecodeDraco(Reader& reader, const Entry& compressed, const Surface& surface)
{
    const QByteArrayView bytes = reader.View(compressed.Required("bufferView"));
    reader.Spend(bytes.size());
    draco::DecoderBuffer buffer;
    buffer.Init(bytes.data(), bytes.size());
    const auto decoded = draco::Decoder().DecodeMeshFromBuffer(&buffer);
    if (!decoded.ok())
        Fail("its Draco data is damaged");
    const draco::Mesh& mesh = *decoded.value();

    Geometry geometry;
    geometry.ReadAttributes(compressed.Child("attributes"), surface,
                            [&](std::size_t id) { return ReadAttribute(reader, mesh, id); });
    geometry.indices = Filled<quint32>(reader, 3UL * mesh.num_faces(), 1, [&mesh](quint32 corner, quint32* value) {
        *value = mesh.face(draco::FaceIndex(corner / 3))[corner % 3].value();
    });
    return geometry;
}

} // namespace Engine::Gltf
