#pragma once

#include <QStringList>

#include <optional>

namespace Engine {

/// One bit for each of the 32 layers.
using LayerMask = quint32;

/// Each transform is on one layer; cameras and rays choose layers with a mask.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 1;
inline constexpr int UI = 2;

constexpr LayerMask Bit(int layer)
{
    return LayerMask{1} << layer;
}

inline constexpr LayerMask All = ~LayerMask{0};
inline constexpr LayerMask RaycastDefault = All & ~Bit(IgnoreRaycast);

/// The layer of that name, which is made on first use.
int Define(const QString& name);
std::optional<int> Find(const QString& name);
QString NameOf(int layer);

/// Defines the layers that do not exist yet.
LayerMask MaskOf(const QStringList& names);
QStringList NamesIn(LayerMask mask);

} // namespace Layers
} // namespace Engine
