#pragma once

#include "engine/scene3d/Mesh.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Engine {

class Node;
class Transform;

namespace Primitive {
Q_NAMESPACE
QML_ELEMENT

/// Each is one metre across and centred on the origin. The flat ones lie in the XY plane and face -Z, so that a
/// camera which looks the same way sees them; turned by 90° about X they face up. The round ones stand along Y.
enum class Shape { None, Cube, Sphere, Cylinder, Cone, Quad, Disc, Ring };
Q_ENUM_NS(Shape)

/// Shared, and named like its shape.
MeshPtr MeshOf(Shape shape);

/// A transform named like the shape, with a white lit `MeshRenderer` and a collider that fits.
Transform* Create(Shape shape, Node* parent);

} // namespace Primitive
} // namespace Engine
