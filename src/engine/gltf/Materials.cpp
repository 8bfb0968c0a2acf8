#include "engine/gltf/Decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace Engine::Gltf {
namespace {

constexpr std::size_t MaterialCost = 2000;
constexpr QSize LargestPicture(4096, 4096);
constexpr qint64 MostPixels = 256 << 20; // in all of a file's pictures together

QColor ColorOf(const std::array<float, 4>& linear)
{
    const QVector4D color = ToScreenColor({linear[0], linear[1], linear[2], linear[3]});
    return QColor::fromRgbF(color.x(), color.y(), color.z(), color.w());
}

/// Decodes each picture once. One that cannot be read costs a warning, and its material keeps its plain colour.
class Pictures {
public:
    explicit Pictures(Reader& reader)
        : reader(reader)
    {
    }

    QImage OfTexture(std::size_t index, bool opaque)
    {
        const Entry texture = reader.Item("textures", index);
        auto source = texture.Whole("source");
        if (!source)
            source = texture.Extension("EXT_texture_webp").Whole("source");
        if (!source) {
            if (texture.Uses("KHR_texture_basisu"))
                reader.Warn("Basis Universal textures are not supported; their materials show their plain colour");
            return {};
        }

        const auto [picture, isNew] = decoded.try_emplace({*source, opaque});
        if (isNew) {
            picture->second = Decode(reader.Item("images", *source));
            if (picture->second.isNull())
                reader.Warn("a texture cannot be read; its material shows its plain colour");
            else if (opaque)
                picture->second.convertTo(QImage::Format_RGB32);
        }
        return picture->second;
    }

private:
    QImage Decode(const Entry& image)
    {
        QBuffer buffer;
        buffer.setData(image.Has("uri") ? reader.Resource(image.Text("uri"))
                                        : reader.View(image.Required("bufferView")).toByteArray());
        reader.Spend(buffer.size());

        // Only the formats of glTF: some of Qt's others can refer to local files.
        const QByteArray& bytes = buffer.data();
        QImageReader decoder(&buffer, bytes.startsWith("\x89PNG") ? "png" : bytes.startsWith("RIFF") ? "webp" : "jpeg");
        decoder.setAutoDetectImageFormat(false);
        const QSize size = decoder.size();
        const qint64 area = qint64{size.width()} * size.height();
        if (size.isEmpty() || area > pixelsLeft)
            return {};
        pixelsLeft -= area;
        if (size.boundedTo(LargestPicture) != size)
            decoder.setScaledSize(size.boundedTo(LargestPicture));
        return decoder.read();
    }

    Reader& reader;
    std::map<std::pair<std::size_t, bool>, QImage> decoded;
    qint64 pixelsLeft = MostPixels;
};

void ApplyTexture(Surface& surface, const Entry& reference, const QImage& picture)
{
    if (picture.isNull())
        return;
    const Entry placement = reference.Extension("KHR_texture_transform");
    const auto scale = placement.Numbers<2>("scale", {1, 1});
    const auto offset = placement.Numbers<2>("offset", {});
    surface.material->SetMainTexture(picture);
    surface.material->Set("_BaseMap_ST", QVector4D(scale[0], scale[1], offset[0], offset[1]));
    surface.uvAttribute =
        "TEXCOORD_" + QByteArray::number(placement.Whole("texCoord").value_or(reference.Whole("texCoord").value_or(0)));
}

Surface DecodeMaterial(const Entry& entry, Pictures& pictures)
{
    Surface surface{std::make_shared<Material>(entry.Uses("KHR_materials_unlit") ? Shader::Unlit() : Shader::Lit())};
    Material& material = *surface.material;
    const QString alphaMode = entry.Text("alphaMode");
    const bool opaque = alphaMode != "BLEND" && alphaMode != "MASK";
    material.SetTransparent(alphaMode == "BLEND");
    material.SetDoubleSided(entry.Flag("doubleSided"));
    if (alphaMode == "MASK")
        material.Set("_Cutoff", entry.Number("alphaCutoff", 0.5F));

    const bool glossy = entry.Uses("KHR_materials_pbrSpecularGlossiness");
    const Entry base =
        glossy ? entry.Extension("KHR_materials_pbrSpecularGlossiness") : entry.Child("pbrMetallicRoughness");
    auto color = base.Numbers<4>(glossy ? "diffuseFactor" : "baseColorFactor", {1, 1, 1, 1});
    if (opaque)
        color[3] = 1;
    material.SetColor(ColorOf(color));
    const float smoothness = glossy ? base.Number("glossinessFactor", 1) : 1 - base.Number("roughnessFactor", 1);
    material.Set("_Smoothness", std::clamp(smoothness, 0.0F, 1.0F));
    material.Set("_Metallic", glossy ? 0 : std::clamp(base.Number("metallicFactor", 1), 0.0F, 1.0F));

    // With a texture, the factor would light up the whole surface.
    if (const auto glow = entry.Numbers<3>("emissiveFactor", {}); !entry.Has("emissiveTexture"))
        material.Set("_EmissionColor", ColorOf({glow[0], glow[1], glow[2], 1}));
    if (const Entry reference = base.Child(glossy ? "diffuseTexture" : "baseColorTexture"); reference.Has("index"))
        ApplyTexture(surface, reference, pictures.OfTexture(reference.Required("index"), opaque));
    return surface;
}

} // namespace

QVector4D ToScreenColor(const QVector4D& linear)
{
    QVector4D color;
    for (int channel = 0; channel < 4; ++channel) {
        const float value = linear[channel] > 0 ? std::min(linear[channel], 1.0F) : 0;
        const float encoded = value < 0.0031308F ? 12.92F * value : 1.055F * std::pow(value, 1 / 2.4F) - 0.055F;
        color[channel] = channel == 3 || value == 1 ? value : encoded;
    }
    return color;
}

std::vector<Surface> DecodeMaterials(Reader& reader)
{
    Pictures pictures(reader);
    std::vector<Surface> surfaces;
    for (const auto& entry : reader.Root().List("materials")) {
        reader.Spend(MaterialCost);
        surfaces.push_back(DecodeMaterial(Entry(entry), pictures));
    }
    surfaces.push_back(DecodeMaterial(Entry(), pictures));
    return surfaces;
}

} // namespace Engine::Gltf
