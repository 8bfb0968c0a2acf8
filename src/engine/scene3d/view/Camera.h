#pragma once

#include "engine/scene3d/Component3D.h"

#include <QImage>

namespace Engine {

class SceneView;

/// Looks along its transform's +Z; the transform's scale has no effect. A `SceneView` shows what it sees.
/// Screen points are in the view's logical pixels, with the origin at the bottom left.
class Camera : public Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView NOTIFY changed)
    Q_PROPERTY(float nearClip MEMBER nearClip NOTIFY changed)
    Q_PROPERTY(float farClip MEMBER farClip NOTIFY changed)
    /// Set one of these two: the only layers to draw, or those to leave out.
    Q_PROPERTY(QStringList layers READ ShownLayers WRITE ShowOnly NOTIFY changed)
    Q_PROPERTY(QStringList hiddenLayers READ HiddenLayers WRITE ShowAllBut NOTIFY changed)

public:
    /// The enabled camera tagged "MainCamera", else the one enabled first.
    static Camera* Main();
    /// The enabled camera whose transform has that tag.
    static Camera* FindWithTag(const QString& tag);

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { Set(fieldOfView, degrees); }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { Set(cullingMask, mask); }

    /// Its view keeps this up to date; without a view it is that of a phone.
    QSizeF ScreenSize() const { return screenSize; }
    void SetScreenSize(const QSizeF& size) { Set(screenSize, size); }
    QVector2D ScreenCenter() const;

    /// From the camera's position, with a direction of length 1.
    Ray ScreenPointToRay(const QVector2D& point) const;
    /// Z is the distance along the view axis: negative behind the camera. A point beside the camera, at distance 0,
    /// lies far out on the screen's plane in its own direction, as one just in front of the camera would.
    QVector3D WorldToScreenPoint(const QVector3D& point) const;
    /// The same with X and Y from 0 to 1 across the screen.
    QVector3D WorldToViewportPoint(const QVector3D& point) const;

    SceneView* View() const;
    /// `SceneView::Capture` of this camera's view; a null image when it has none.
    Async<QImage> Capture(QSize size = {}) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneView;

    QStringList ShownLayers() const { return Layers::NamesIn(cullingMask); }
    QStringList HiddenLayers() const { return Layers::NamesIn(~cullingMask); }
    void ShowOnly(const QStringList& names) { SetCullingMask(Layers::MaskOf(names)); }
    void ShowAllBut(const QStringList& names) { SetCullingMask(~Layers::MaskOf(names)); }
    /// Half of what the screen covers at a distance of one metre.
    QVector2D HalfFrame() const;

    float fieldOfView = 60;
    float nearClip = 0.05F;
    float farClip = 1000;
    LayerMask cullingMask = Layers::All;
    QSizeF screenSize{412, 892};
    Ref<SceneView> view;
};

} // namespace Engine
