/*
 * Shows merged batches as Qt Quick 3D nodes, made from QML that is written or loaded for each
 * shader. `DrawableFactory` sets up the viewport, creates nodes in its scene, and shares
 * components by shader and textures by image. A `Drawable` wraps one node, passes it mesh,
 * placement and material values by property name, and can carry a second node for a highlight,
 * which follows the same placement and mesh. Textures that a drawable gives up go back to the
 * factory, which holds them until later frames have ended.
 */
#include "engine/scene3d/view/Drawable.h"

#include <QQmlComponent>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <QQuickItem>
#include <QQuickWindow>

namespace Engine {
namespace {

constexpr int LargestTexture = 4096;

QUrl ModuleFile(const QString& name)
{
    return QUrl("qrc:/qt/qml/Tillora/Scene3D/" + name);
}

constexpr auto Imports = "import QtQuick\nimport QtQuick3D\nimport Tillora.Scene3D\n";

/// Qt makes a uniform of each property that a material declares, so each shader needs a QML type of its own.
QString SurfaceOf(const Shader& shader)
{
    QString declarations;
    // An image `bump` gives `property TextureInput bump: TextureInput {}` and a float `gloss`
    // gives `property real gloss`. Vectors and colours both become `vector4d`.
    for (const auto& [name, value] : shader.properties) {
        if (std::holds_alternative<QImage>(value))
            declarations += QStringLiteral("property TextureInput %1: TextureInput {}\n").arg(name);
        else
            declarations += QStringLiteral("property %1 %2\n")
                                .arg(std::holds_alternative<float>(value) ? "real" : "vector4d", name);
    }
    // One `arg` call fills both places at once, so a percent sign in the shader's URL is not taken
    // for a place to fill.
    return QStringLiteral("BatchSurface { fragmentShader: \"%1\"\n%2}").arg(shader.fragment.toString(), declarations);
}

QByteArray QmlFor(const Shader& shader)
{
    return (Imports + QStringLiteral("Batch { surface: %1 }").arg(SurfaceOf(shader))).toUtf8();
}

QObject* Create(QQmlComponent& component, const QVariantMap& properties)
{
    auto* object = component.createWithInitialProperties(properties);
    // Callers use the result unchecked, which holds because `qFatal` ends the program.
    if (!object)
        qFatal("The 3D view cannot be set up: %s", qPrintable(component.errorString()));
    return object;
}

void ApplyState(QObject& node, const MaterialState& look)
{
    node.setProperty("blended", look.IsBlended());
    node.setProperty("doubleSided", look.doubleSided);
    // Only blended looks are ordered, relative to the transparent queue: two above it gives 2.
    node.setProperty("order", look.IsBlended() ? look.renderQueue - Material::TransparentQueue : 0);
}

/// Gives `copy` the data of `original`, which they share, and its layout.
void ShareGeometry(const QQuick3DGeometry& original, QQuick3DGeometry& copy)
{
    copy.setStride(original.stride());
    for (int index = 0; index < original.attributeCount(); ++index) {
        const auto attribute = original.attribute(index);
        copy.addAttribute(attribute.semantic, attribute.offset, attribute.componentType);
    }
    copy.setBounds(original.boundsMin(), original.boundsMax());
    copy.setVertexData(original.vertexData());
    copy.setIndexData(original.indexData());
    copy.update();
}

} // namespace

Drawable::Drawable(std::unique_ptr<QQuick3DObject> node, const Shader* shader)
    : node(std::move(node))
    , shader(shader)
{
    for (const char* property : {"geometry", "maskGeometry"}) {
        // For a name that the node does not declare, `setProperty` would just add a dynamic
        // property.
        if (this->node->metaObject()->indexOfProperty(property) < 0)
            continue;
        // The node is the parent and deletes the geometry; `geometries` holds plain pointers. The
        // mesh geometry comes first, and `SetHighlight` relies on that.
        auto* geometry = geometries.emplace_back(new QQuick3DGeometry(this->node.get()));
        this->node->setProperty(property, QVariant::fromValue(geometry));
    }
}

Drawable::~Drawable()
{
    // Null until `SetLook` has run, and then there are no textures either. The factory must
    // outlive its drawables; `Batcher` declares it before `batches`, so it is destroyed after
    // them.
    if (factory)
        factory->Retire(std::move(textures));
}

void Drawable::SetLook(const MaterialState& look, const MaterialState* highlightLook, DrawableFactory& factory)
{
    ApplyState(*node, look);
    auto* surface = node->property("surface").value<QObject*>();
    this->factory = &factory;
    // Retired textures stay alive for now, so an image that is in both the old and the new look
    // finds its texture again in `TextureOf`.
    factory.Retire(std::exchange(textures, {}));
    for (const auto& [name, value] : look.values) {
        if (const auto* image = std::get_if<QImage>(&value)) {
            const auto& texture = textures.emplace_back(factory.TextureOf(*image));
            if (!firstTexture)
                firstTexture = texture;
            // The property holds a `TextureInput` object, so the texture is set on that object and
            // not on the surface.
            auto* input = surface->property(name.toUtf8()).value<QObject*>();
            input->setProperty("texture", QVariant::fromValue(texture.get()));
        } else {
            SetSurfaceValue(*surface, name, value);
        }
    }
    SetHighlight(highlightLook, factory);
}

void Drawable::SetHighlight(const MaterialState* look, DrawableFactory& factory)
{
    // A highlight node is built for one shader, so another shader needs a new node, while other
    // values can be set on the one there is.
    if (highlight && (!look || highlightShader != look->shader)) {
        // The mask geometry is a child of the highlight node and dies with it, so its pointer must
        // leave the list first.
        std::erase_if(geometries,
                      [this](const QQuick3DGeometry* geometry) { return geometry->parent() == highlight.get(); });
        highlight.reset();
    }
    if (!look)
        return;
    if (!highlight) {
        highlight = factory.Instantiate(*look->shader);
        highlightShader = look->shader;
        highlight->setProperty("geometry", QVariant::fromValue(geometries.front()));
        auto* mask = new QQuick3DGeometry(highlight.get());
        // A highlight can be added while the batch keeps its mesh, with no `SetMesh` to follow.
        // The new node therefore takes its mesh, and below its placement, from what the drawable
        // shows already.
        ShareGeometry(*geometries.front(), *mask);
        highlight->setProperty("maskGeometry", QVariant::fromValue(mask));
        geometries.push_back(mask);
        for (const char* property : {"visible", "position", "rotation", "scale"})
            highlight->setProperty(property, node->property(property));
    }
    ApplyState(*highlight, *look);
    for (const auto& [name, value] : look->values)
        SetSurfaceValue(*highlight, name, value);
}

QByteArray SurfaceQml(const Shader& shader)
{
    return (Imports + SurfaceOf(shader)).toUtf8();
}

void SetSurfaceValue(QObject& surface, const QString& name, const MaterialValue& value)
{
    const QByteArray property = name.toUtf8();
    // A colour becomes four channels from 0 to 1, red being (1, 0, 0, 1), to fit the `vector4d`
    // that `SurfaceOf` declares. An image matches no branch and is passed over; `SetLook` handles
    // those of the batch's own look.
    if (const auto* number = std::get_if<float>(&value))
        surface.setProperty(property, *number);
    else if (const auto* vector = std::get_if<QVector4D>(&value))
        surface.setProperty(property, *vector);
    else if (const auto* color = std::get_if<QColor>(&value))
        surface.setProperty(property, QVector4D(color->redF(), color->greenF(), color->blueF(), color->alphaF()));
}

void Drawable::SetMesh(const MergedMesh& mesh)
{
    using Vertex = MergedMesh::Vertex;
    using enum QQuick3DGeometry::Attribute::Semantic;
    using enum QQuick3DGeometry::Attribute::ComponentType;
    // New bounds make Qt draw the scene again in the frame after; most changes keep them, and need only new buffers.
    const Layout layout{mesh.stride, mesh.HasShortIndices(), mesh.bounds->Min(), mesh.bounds->Max()};
    // The layout is remembered for all geometries together. That works for a mask added later too,
    // since `ShareGeometry` gives it the current layout.
    const bool newLayout = std::exchange(shownLayout, layout) != layout;
    for (auto* geometry : geometries) {
        if (newLayout) {
            geometry->clear();
            geometry->setStride(static_cast<int>(mesh.stride));
            geometry->addAttribute(PositionSemantic, offsetof(Vertex, position), F32Type);
            geometry->addAttribute(NormalSemantic, offsetof(Vertex, normal), F32Type);
            // The stride tells which fields the vertices have: one that ends where `uv` would
            // begin holds only position and normal.
            if (mesh.stride > offsetof(Vertex, uv))
                geometry->addAttribute(TexCoord0Semantic, offsetof(Vertex, uv), F32Type);
            if (mesh.stride > offsetof(Vertex, color))
                geometry->addAttribute(ColorSemantic, offsetof(Vertex, color), F32Type);
            geometry->addAttribute(IndexSemantic, 0, mesh.HasShortIndices() ? U16Type : U32Type);
            geometry->setBounds(layout.min, layout.max);
        }
        geometry->setVertexData(mesh.vertices);
        geometry->setIndexData(mesh.indices);
        geometry->update();
    }
}

// Splits the matrix into a position, a rotation and a positive scale for the node, and a residue,
// such as a mirroring or a shear, that the caller must put into the vertices. Gives none, and
// hides the nodes, when the scale is next to nothing or not finite.
std::optional<QMatrix4x4> Drawable::Place(const QMatrix4x4& worldMatrix)
{
    // Qt Quick 3D cameras look along -Z and this engine's along +Z, so Z is reversed: a root at
    // (1, 2, 3) goes to (1, 2, -3).
    QMatrix4x4 matrix = TRS({}, {}, {1, 1, -1}) * worldMatrix;
    auto [position, rotation, scale] = Decompose(matrix);
    const float largest = std::max({std::abs(scale.x()), scale.y(), scale.z()});
    const bool shows = largest > 1e-6F && std::isfinite(largest);
    const auto setOnBoth = [this](const char* property, const QVariant& value) {
        node->setProperty(property, value);
        if (highlight)
            highlight->setProperty(property, value);
    };
    setOnBoth("visible", shows);
    if (!shows)
        return {};

    // An axis that is flattened away is left to the vertices too.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = std::abs(scale[axis]) > largest * 1e-4F ? std::abs(scale[axis]) : largest;
    setOnBoth("position", position);
    setOnBoth("rotation", rotation);
    setOnBoth("scale", scale);

    // The node's position already holds the move; left in, it would be applied twice.
    matrix.setColumn(3, {0, 0, 0, 1});
    // Undoes the node's scale and turn, so that the node's matrix times the residue gives the full
    // matrix again. With scales 2, 2 and 0, the node gets 2 on all axes and the residue keeps the
    // 0, so nothing is divided by zero.
    return TRS({}, {}, QVector3D(1, 1, 1) / scale) * TRS({}, rotation.conjugated()) * matrix;
}

DrawableFactory::DrawableFactory(QQuickItem& view)
    : view(view)
    , textureComponent(std::make_unique<QQmlComponent>(qmlEngine(&view), ModuleFile("BatchTexture.qml")))
{
    QQmlComponent component(qmlEngine(&view), ModuleFile("Viewport.qml"));
    viewport = qobject_cast<QQuickItem*>(Create(component, {{"parent", QVariant::fromValue(&view)}}));
    // The `parent` property is only the visual parent; this makes the view own the viewport and
    // delete it.
    viewport->setParent(&view);
}

DrawableFactory::~DrawableFactory()
{
    // The connection is bound to the view and its lambda holds `this`, so it would go on calling a
    // factory that is gone.
    QObject::disconnect(frames);
}

std::unique_ptr<Drawable> DrawableFactory::Obtain(const MaterialState& look, const MaterialState* highlight,
                                                  std::vector<std::unique_ptr<Drawable>>& spares)
{
    std::unique_ptr<Drawable> drawable;
    // Only a node made for the same shader has the properties that `SetLook` fills. It still shows
    // its former mesh, which the new batch, being stale, replaces.
    if (const auto spare = std::ranges::find(spares, look.shader, &Drawable::GetShader); spare != spares.end()) {
        drawable = std::move(*spare);
        spares.erase(spare);
    } else {
        drawable = std::make_unique<Drawable>(Instantiate(*look.shader), look.shader);
    }
    drawable->SetLook(look, highlight, *this);
    return drawable;
}

std::unique_ptr<QQuick3DObject> DrawableFactory::Instantiate(const Shader& shader)
{
    return CreateInScene(ComponentFor(shader), {{"view", QVariant::fromValue(viewport)}});
}

void DrawableFactory::Retire(std::vector<std::shared_ptr<QQuick3DObject>> former)
{
    if (former.empty())
        return;
    std::ranges::move(former, std::back_inserter(retiring));
    // Either the connection exists and will pick these up, or there is no window yet and they wait
    // in `retiring` for a later call.
    if (frames || !view.window())
        return;
    // The signal can come from the render thread; the queued connection brings the work to the
    // view's thread.
    frames = QObject::connect(
        view.window(), &QQuickWindow::afterFrameEnd, &view,
        [this] {
            // A texture retired now moves to `draining` at one frame's end and is released at the
            // next, so a frame under way can still use it. Once both lists are empty, the
            // connection ends.
            draining = std::exchange(retiring, {});
            if (draining.empty())
                QObject::disconnect(std::exchange(frames, {}));
        },
        Qt::QueuedConnection);
}

std::shared_ptr<QQuick3DObject> DrawableFactory::TextureOf(const QImage& image)
{
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    // Copies of a `QImage` that share pixels have the same key and so get one texture. The map's
    // pointers are weak and keep no texture alive.
    auto& known = textures[image.cacheKey()];
    if (auto texture = known.lock())
        return texture;

    QImage pixels = image;
    if (pixels.isNull()) {
        pixels = QImage(1, 1, QImage::Format_RGB32);
        pixels.fill(Qt::white);
    } else if (std::max(pixels.width(), pixels.height()) > LargestTexture) {
        // Each side is limited by itself: 8192 by 1024 becomes 4096 by 1024. Texture coordinates
        // are relative to the size, so the image still covers the same surface.
        pixels = pixels.scaled(pixels.size().boundedTo({LargestTexture, LargestTexture}), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }
    pixels.convertTo(QImage::Format_RGBA8888_Premultiplied);

    std::shared_ptr texture = CreateInScene(*textureComponent, {});
    auto* data = new QQuick3DTextureData(texture.get());
    data->setFormat(QQuick3DTextureData::RGBA8);
    data->setSize(pixels.size());
    // At four bytes a pixel the rows have no padding, so the buffer can be taken whole. The byte
    // array copies it, as `pixels` ends with this call.
    data->setTextureData({reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()});
    texture->setProperty("textureData", QVariant::fromValue(data));
    known = texture;
    return texture;
}

QQmlComponent& DrawableFactory::ComponentFor(const Shader& shader)
{
    // The address is the key, so a shader must stay where it is for as long as the factory uses
    // it.
    auto& component = components[&shader];
    if (!component) {
        component = std::make_unique<QQmlComponent>(qmlEngine(&view));
        // The second argument of `setData` is the base URL for relative names in the QML.
        if (shader.passes.isEmpty())
            component->setData(QmlFor(shader), shader.fragment);
        else
            component->loadUrl(shader.passes);
    }
    return *component;
}

std::unique_ptr<QQuick3DObject> DrawableFactory::CreateInScene(QQmlComponent& component,
                                                               const QVariantMap& properties) const
{
    std::unique_ptr<QQuick3DObject> object(qobject_cast<QQuick3DObject*>(Create(component, properties)));
    // The parent item only puts the object into the scene; the returned pointer owns it.
    object->setParentItem(viewport->property("scene").value<QQuick3DObject*>());
    return object;
}

} // namespace Engine
