/*
 * Keeps the list of layer names, where a name's index is its layer number and its bit in a mask.
 * Names are only ever appended, so a number keeps its meaning.
 */
#include "engine/scene3d/Layers.h"

#include <stdexcept>

namespace Engine::Layers {
namespace {

constexpr int Capacity = 32;

QStringList& Names()
{
    // The order must match the constants `Default`, `IgnoreRaycast` and `UI`.
    static QStringList names{"Default", "Ignore Raycast", "UI"};
    return names;
}

} // namespace

int Define(const QString& name)
{
    if (const auto known = Find(name))
        return *known;
    // A further layer would have no bit in the 32-bit mask.
    if (Names().size() == Capacity)
        throw std::length_error("there are no more than 32 layers");
    Names().append(name);
    return static_cast<int>(Names().size()) - 1;
}

std::optional<int> Find(const QString& name)
{
    const auto index = static_cast<int>(Names().indexOf(name));
    return index < 0 ? std::nullopt : std::optional(index);
}

QString NameOf(int layer)
{
    // Gives an empty string for a number without a layer.
    return Names().value(layer);
}

LayerMask MaskOf(const QStringList& names)
{
    LayerMask mask = 0;
    for (const auto& name : names)
        mask |= Bit(Define(name));
    return mask;
}

QStringList NamesIn(LayerMask mask)
{
    QStringList names;
    // Bits without a name are skipped; mask 5 gives "Default" and "UI".
    for (int layer = 0; layer < Names().size(); ++layer) {
        if (mask & Bit(layer))
            names.append(Names()[layer]);
    }
    return names;
}

} // namespace Engine::Layers
