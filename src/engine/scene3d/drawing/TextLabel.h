#pragma once

#include "engine/scene3d/drawing/Renderer.h"

namespace Engine {

/// Plain text, centred on its transform, on an optional rounded plate. It reads from -Z: by a camera that looks the
/// way the transform does. Sizes are in metres. With the icon font as `fontFamily`, the text names an icon.
class TextLabel : public Renderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER background NOTIFY changed)
    Q_PROPERTY(float fontSize MEMBER fontSize NOTIFY changed)
    Q_PROPERTY(float maxWidth MEMBER maxWidth NOTIFY changed)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily NOTIFY changed)
    Q_PROPERTY(bool bold MEMBER bold NOTIFY changed)

public:
    TextLabel();

    const QString& Text() const { return text; }
    void SetText(const QString& value) { Set(text, value); }
    void SetColor(const QColor& value) { Set(color, value); }
    void SetBackground(const QColor& value) { Set(background, value); }
    void SetFontSize(float metres) { Set(fontSize, metres); }
    /// Longer lines wrap.
    void SetMaxWidth(float metres) { Set(maxWidth, metres); }

    const MeshPtr& GetMesh() const override { return mesh; }
    Component* Copy() const override;

private:
    void Rebuild();
    QImage Paint() const;

    QString text;
    QColor color = Qt::white;
    QColor background = Qt::transparent;
    float fontSize = 0.04F;
    float maxWidth = 0.6F;
    QString fontFamily;
    bool bold = false;
    MeshPtr mesh;
};

} // namespace Engine
