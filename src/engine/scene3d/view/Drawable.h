#pragma once

#include "engine/scene3d/drawing/Material.h"
#include "engine/scene3d/view/MergedMesh.h"

#include <QVariantMap>

class QQmlComponent;
class QQuick3DGeometry;
class QQuick3DObject;
class QQuickItem;

namespace Engine {

class DrawableFactory;

/// The Qt Quick 3D objects that show one batch, and the highlight over it, which draws from the batch's own mesh.
/// Here the app's frame becomes Qt's, by a mirror of Z.
class Drawable {
public:
    Drawable(std::unique_ptr<QQuick3DObject> node, const Shader* shader);
    ~Drawable();

    const Shader* GetShader() const { return shader; }
    /// Keeps the mesh. A null highlight takes it away.
    void SetLook(const MaterialState& look, const MaterialState* highlight, DrawableFactory& factory);
    void SetMesh(const MergedMesh& mesh);

    /// Takes over as much of a world matrix as Qt's nodes can hold, and gives the rest (mirrors and shear), which the
    /// vertices must carry. A matrix without a scale hides the batch and gives nothing.
    std::optional<QMatrix4x4> Place(const QMatrix4x4& worldMatrix);

private:
    void SetHighlight(const MaterialState* look, DrawableFactory& factory);

    struct Layout {
        std::size_t stride = 0;
        bool shortIndices = false;
        QVector3D min;
        QVector3D max;

        bool operator==(const Layout&) const = default;
    };

    std::vector<std::shared_ptr<QQuick3DObject>> textures;
    /// Qt Quick 3D shows the later textures of a surface as black once the first one it took is gone.
    std::shared_ptr<QQuick3DObject> firstTexture;
    /// Where the textures go when they are no longer shown; it outlives its drawables.
    DrawableFactory* factory = nullptr;
    std::unique_ptr<QQuick3DObject> node;
    std::unique_ptr<QQuick3DObject> highlight;
    const Shader* highlightShader = nullptr;
    /// One for each property of the node and of its highlight that takes the mesh, which all share its data: Qt gives
    /// an object to one view alone.
    std::vector<QQuick3DGeometry*> geometries;
    const Shader* shader;
    Layout shownLayout;
};

/// A QML document of the material that a batch of the shader draws with, without its values.
QByteArray SurfaceQml(const Shader& shader);
/// Gives such a material a number, vector or colour. A texture goes to the `texture` of the property's TextureInput.
void SetSurfaceValue(QObject& surface, const QString& name, const MaterialValue& value);

/// Makes the Qt Quick 3D objects of one view. They have no public C++ classes, so they come from QML files.
class DrawableFactory {
public:
    explicit DrawableFactory(QQuickItem& view);
    ~DrawableFactory();

    QQuickItem* Viewport() const { return viewport; }
    /// Takes one of `spares` when it can.
    std::unique_ptr<Drawable> Obtain(const MaterialState& look, const MaterialState* highlight,
                                     std::vector<std::unique_ptr<Drawable>>& spares);
    /// The objects of a shader whose QML document is its own, such as the highlight's.
    std::unique_ptr<QQuick3DObject> Instantiate(const Shader& shader);
    /// Shared by all that show the picture. White for a null one.
    std::shared_ptr<QQuick3DObject> TextureOf(const QImage& image);
    /// Keeps textures that a drawable no longer shows until two more frames have been drawn. Qt Quick 3D shows the
    /// new texture of a drawable as black when the old one goes away in the same frame.
    void Retire(std::vector<std::shared_ptr<QQuick3DObject>> former);

private:
    QQmlComponent& ComponentFor(const Shader& shader);
    std::unique_ptr<QQuick3DObject> CreateInScene(QQmlComponent& component, const QVariantMap& properties) const;

    QQuickItem& view;
    QQuickItem* viewport = nullptr;
    std::unique_ptr<QQmlComponent> textureComponent;
    std::map<const Shader*, std::unique_ptr<QQmlComponent>> components;
    std::map<qint64, std::weak_ptr<QQuick3DObject>> textures;
    /// Retired since the last frame, and in the frame before.
    std::vector<std::shared_ptr<QQuick3DObject>> retiring;
    std::vector<std::shared_ptr<QQuick3DObject>> draining;
    QMetaObject::Connection frames;
};

} // namespace Engine
