#pragma once

#include <QTransform>
#include <QVector3D>

namespace Tillora {

/// What sets a stored picture upright: first `Scale`, then `RotationZ` degrees anticlockwise.
class SmartMediaOrientation {
public:
    /// The EXIF orientation values.
    enum class SmartMediaOrientationMode {
        Normal = 1,
        HFlip,
        Rotate180,
        VFlip,
        HFlipRotate90CW,
        Rotate90CW,
        VFlipRotate90CW,
        Rotate90CCW,
    };

    /// A value that is no orientation counts as `Normal`.
    explicit SmartMediaOrientation(int mode);
    static SmartMediaOrientation Identity() { return SmartMediaOrientation(1); }

    /// The same, for pixels.
    QTransform Transform() const { return QTransform().rotate(-RotationZ).scale(Scale.x(), Scale.y()); }

    QVector3D Scale;
    float RotationZ;
    SmartMediaOrientationMode OrientationMode;
};

} // namespace Tillora
