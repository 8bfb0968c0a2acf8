/*
 * Shows text by painting it into an image and putting that on a quad of matching size. A change to
 * a property emits `changed`, which runs `Rebuild`: it paints the image, scales a copy of the
 * shared quad and gives the image to the label's own material. Pixels and metres are tied by the
 * font, whose fixed pixel height stands for `fontSize` metres.
 */
#include "engine/scene3d/drawing/TextLabel.h"

#include "engine/scene3d/drawing/Primitives.h"

#include <QPainter>

namespace Engine {
namespace {

constexpr int FontPixels = 48;
constexpr QMargins Padding(FontPixels / 2, FontPixels / 4, FontPixels / 2, FontPixels / 4);
constexpr int LongestSide = 2048; // text comes from users; what does not fit is cut off
constexpr int Layout = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

TextLabel::TextLabel()
{
    SetMaterial(Material::Unlit(Qt::white));
    // White alone would make an opaque material, but the image has transparent parts.
    OwnMaterial().SetTransparent(true);
    connect(this, &Component::changed, this, &TextLabel::Rebuild);
}

QImage TextLabel::Paint() const
{
    QFont font = fontFamily.isEmpty() ? QFont() : QFont(fontFamily);
    font.setPixelSize(FontPixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // The wrapping width in pixels: the defaults give 0.6 / 0.04 * 48, about 720. `Rebuild` has
    // made sure that `fontSize` is above 0.
    const int width = static_cast<int>(std::clamp<float>(maxWidth / fontSize * FontPixels, FontPixels, LongestSide));
    const QSize size = QFontMetrics(font)
                           .boundingRect(QRect(0, 0, width, 0), Layout, text)
                           .size()
                           .boundedTo({LongestSide, LongestSide});

    // The padding is added after the limit, so an image can be up to 2096 by 2072 pixels.
    QImage image(size.grownBy(Padding), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(image.rect(), Padding.left(), Padding.left());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(image.rect().marginsRemoved(Padding), Layout, text);
    return image;
}

void TextLabel::Rebuild()
{
    // Empty text or a font size of 0 or less leaves the label without a mesh, and the redraw below
    // makes the old one go.
    mesh.reset();
    if (!text.isEmpty() && fontSize > 0) {
        const QImage image = Paint();
        MeshData plate = Primitive::MeshOf(Primitive::Shape::Quad)->Data();
        // At 0.04 metres, an image 480 pixels wide gives a plate of 480 * 0.04 / 48 = 0.4 metres.
        for (auto& corner : plate.positions)
            corner *= QVector3D(QPoint(image.width(), image.height())) * fontSize / FontPixels;
        mesh = MakeMesh(std::move(plate));
        // After `Copy` two labels share a material; taking our own keeps this text off the other
        // one.
        OwnMaterial().SetMainTexture(image);
    }
    Redraw();
}

Component* TextLabel::Copy() const
{
    auto* copy = new TextLabel;
    // Members are set directly, without `changed`, so nothing is painted again: the mesh and the
    // material with its image are shared.
    copy->text = text;
    copy->color = color;
    copy->background = background;
    copy->fontSize = fontSize;
    copy->maxWidth = maxWidth;
    copy->fontFamily = fontFamily;
    copy->bold = bold;
    copy->mesh = mesh;
    copy->SetMaterials(Materials());
    return copy;
}

} // namespace Engine
