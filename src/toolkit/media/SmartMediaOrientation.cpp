/*
 * Turns an EXIF orientation value into the scale and rotation that set the picture upright.
 */
#include "toolkit/media/SmartMediaOrientation.h"

namespace Tillora {

SmartMediaOrientation::SmartMediaOrientation(int mode)
{
    struct Row {
        float scaleX, scaleY, rotation;
    };
    // Rows follow the EXIF values from 1 to 8: value 6 takes the sixth, a quarter turn clockwise.
    constexpr Row Rows[] = {{1, 1, 0},   {-1, 1, 0},  {1, 1, 180}, {1, -1, 0},
                            {-1, 1, 90}, {1, 1, -90}, {1, -1, 90}, {1, 1, 90}};

    if (mode < 1 || mode > 8)
        mode = 1;
    const Row& row = Rows[mode - 1];
    Scale = {row.scaleX, row.scaleY, 1};
    RotationZ = row.rotation;
    OrientationMode = static_cast<SmartMediaOrientationMode>(mode);
}

} // namespace Tillora
