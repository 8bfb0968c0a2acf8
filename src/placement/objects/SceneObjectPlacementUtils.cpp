/*
 * Converts pivot directions to and from their enumerator names and into rotations, and writes
 * lengths for display in a unit that fits their size. The functions keep no state between calls.
 */
#include "placement/objects/SceneObjectPlacementUtils.h"

#include "engine/runtime/Log.h"
#include "engine/scene3d/Geometry.h"

#include <QLocale>

namespace Tillora {

ObjectPivotDirection SceneObjectPlacementUtils::PivotDirectionFromString(const QString& text)
{
    // The name of the direction found must equal the text exactly, so a near spelling such as
    // "xplus" still ends in the error and `Yminus`.
    if (const auto direction = Engine::EnumFromName<ObjectPivotDirection>(text);
        direction && PivotDirectionToString(*direction) == text)
        return *direction;
    Engine::Log::Error("Invalid ObjectPivotDirection string: {0}. Reverting to Default YMinus value!", text);
    return ObjectPivotDirection::Yminus;
}

QString SceneObjectPlacementUtils::PivotDirectionToString(ObjectPivotDirection direction)
{
    return Engine::EnumName(direction);
}

QQuaternion SceneObjectPlacementUtils::PivotDirectionToQuaternion(ObjectPivotDirection direction)
{
    using enum ObjectPivotDirection;
    switch (direction) {
    case Xplus:
        return Engine::Euler(0, 0, 90);
    case Xminus:
        return Engine::Euler(0, 0, -90);
    case Yplus:
        return Engine::Euler(180, 0, 0);
    case Zplus:
        return Engine::Euler(90, 0, 0);
    case Zminus:
        return Engine::Euler(-90, 0, 0);
    // `Yminus` lands here and gets the identity rotation, as does a value outside the enumeration.
    default:
        return {};
    }
}

QString HelperUtils::FloatToMetersFormatter(float metres)
{
    QLocale locale;
    // Keeps long distances free of thousands marks: 1234567 metres gives "1234.57Km" in an English
    // locale, not "1,234.57Km".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (metres < 1)
        return locale.toString(metres * 100, 'f', 2) + "cm";
    if (metres < 1000)
        return locale.toString(metres, 'f', 2) + "m";
    return locale.toString(metres / 1000, 'f', 2) + "Km";
}

} // namespace Tillora
