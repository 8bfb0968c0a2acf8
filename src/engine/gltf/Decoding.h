#pragma once

// The steps of `File::Decode`.

#include "engine/gltf/Reader.h"

namespace Engine::Gltf {

struct Surface {
    MaterialPtr material;
    /// The attribute that its texture is laid out by; empty without a texture.
    QByteArray uvAttribute;
};

/// The attributes of one primitive.
struct Geometry {
    std::optional<Accessor> positions;
    std::optional<Accessor> normals;
    std::optional<Accessor> uvs;
    std::optional<Accessor> colors;
    std::optional<Accessor> indices;

    /// `read` gives an attribute's accessor from the number that `attributes` has for it.
    void ReadAttributes(const Entry& attributes, const Surface& surface,
                        const std::function<Accessor(std::size_t)>& read);
};

/// The file's colours are linear; ours are the screen's.
QVector4D ToScreenColor(const QVector4D& linear);

/// One for each of the file's materials, and last the one for primitives that name none.
std::vector<Surface> DecodeMaterials(Reader& reader);
Geometry DecodeDraco(Reader& reader, const Entry& compressed, const Surface& surface);
std::vector<Model::Shape> DecodeShapes(Reader& reader, const std::vector<Surface>& surfaces);
/// The nodes. Needs the meshes' number only, so it can run beside `DecodeShapes`.
std::vector<Model::Element> DecodeElements(Reader& reader);
/// The scenes over the elements and shapes of `model`, checked.
void DecodeScenes(Reader& reader, Model& model);

} // namespace Engine::Gltf
