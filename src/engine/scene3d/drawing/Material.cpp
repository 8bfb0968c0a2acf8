/*
 * Keeps a material's shader, values and drawing state, and hands them out as immutable snapshots.
 * Setters change the private state and call Changed only when something differs; this drops the
 * snapshot and tells the Stage, and the next Snapshot call makes a new one. Whoever holds an older
 * snapshot keeps the state it was taken from.
 */
#include "engine/scene3d/drawing/Material.h"

#include "engine/scene3d/drawing/Stage.h"

namespace Engine {
namespace {

const QString BaseColor = QStringLiteral("_BaseColor");
const QString BaseMap = QStringLiteral("_BaseMap");
const QString BaseMapPlacement = QStringLiteral("_BaseMap_ST");
constexpr int LastOpaqueQueue = 2500;

struct ValueHash {
    std::size_t operator()(float number) const { return qHash(number); }
    std::size_t operator()(const QColor& color) const { return color.rgba(); }
    std::size_t operator()(const QVector4D& v) const { return qHashMulti(0, v.x(), v.y(), v.z(), v.w()); }
    // Hashes which image data it is, not the pixels. Copies that share their data agree, while
    // equal images loaded separately do not.
    std::size_t operator()(const QImage& image) const { return qHash(image.cacheKey()); }
};

// Any alpha below 1 makes the material transparent.
MaterialPtr Colored(const Shader* shader, const QColor& color)
{
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    material->SetTransparent(color.alphaF() < 1);
    return material;
}

} // namespace

// The queue alone decides: 2500 is still opaque, 2501 is blended.
bool MaterialState::IsBlended() const
{
    return renderQueue > LastOpaqueQueue;
}

// The shader's defaults are copied in and settle which names and types Set accepts later. The
// shader must not be null.
Material::Material(const Shader* shader)
    : state{shader, shader->properties, shader->transparent ? TransparentQueue : OpaqueQueue}
{
}

MaterialPtr Material::Lit(const QColor& color)
{
    return Colored(Shader::Lit(), color);
}

MaterialPtr Material::Unlit(const QColor& color, const QImage& texture)
{
    auto material = Colored(Shader::Unlit(), color);
    material->SetMainTexture(texture);
    return material;
}

MaterialPtr Material::Clone() const
{
    return std::make_shared<Material>(*this);
}

void Material::SetShader(const Shader* shader)
{
    state.shader = shader;
    // Starts from the new shader's defaults and puts the former values back through Set, which
    // drops those that the new shader lacks or declares with another type.
    for (const auto& [property, value] : std::exchange(state.values, shader->properties))
        Set(property, value);
    // Needed even if no value differed, since the shader itself is part of the state.
    Changed();
}

void Material::Set(const QString& property, const MaterialValue& value)
{
    const auto found = state.values.find(property);
    // Unknown names, values of another type and equal values are ignored without a message, so a
    // colour set on a shader without that property has no effect.
    if (found == state.values.end() || found->second.index() != value.index() || found->second == value)
        return;
    found->second = value;
    Changed();
}

QColor Material::Color() const
{
    return Get<QColor>(BaseColor, Qt::white);
}

void Material::SetColor(const QColor& color)
{
    Set(BaseColor, color);
}

QImage Material::MainTexture() const
{
    return Get<QImage>(BaseMap);
}

void Material::SetMainTexture(const QImage& texture)
{
    Set(BaseMap, texture);
}

QVector2D Material::MainTextureOffset() const
{
    const auto placement = Get<QVector4D>(BaseMapPlacement);
    return {placement.z(), placement.w()};
}

void Material::SetMainTextureOffset(const QVector2D& offset)
{
    // The offset is in z and w; x and y are read back and kept. An offset of (0.5, 0) turns (1, 1,
    // 0, 0) into (1, 1, 0.5, 0).
    Set(BaseMapPlacement, QVector4D(Get<QVector4D>(BaseMapPlacement).toVector2D(), offset.x(), offset.y()));
}

void Material::SetRenderQueue(int queue)
{
    if (std::exchange(state.renderQueue, queue) != queue)
        Changed();
}

void Material::SetDoubleSided(bool doubleSided)
{
    if (std::exchange(state.doubleSided, doubleSided) != doubleSided)
        Changed();
}

const std::shared_ptr<const MaterialState>& Material::Snapshot() const
{
    if (!snapshot) {
        MaterialState copy = state;
        // Only the snapshot carries the hash. It leaves out doubleSided, so equal hashes do not
        // prove equal states.
        copy.hash = qHashMulti(0, state.shader, state.renderQueue);
        for (const auto& [property, value] : state.values)
            copy.hash = qHashMulti(copy.hash, std::visit(ValueHash(), value));
        snapshot = std::make_shared<const MaterialState>(std::move(copy));
    }
    return snapshot;
}

// The snapshot is gone before the Stage hears of the change, so asking for one from there gives
// the new state.
void Material::Changed()
{
    // Without a snapshot, nothing has been drawn with the former state.
    if (std::exchange(snapshot, {}))
        Stage::MaterialChanged(*this);
}

} // namespace Engine
