#include "engine/scene3d/Node3D.h"

#include "engine/runtime/Declared.h"

namespace Engine {

Node3D::Node3D(QObject* parent)
    : QObject(parent)
{
    // What lets QML assign one of these to a property of type `Transform*`, which is no QObject.
    [[maybe_unused]] static const bool convertible =
        QMetaType::registerConverter<QObject*, Transform*>(
            [](QObject* object) { return dynamic_cast<Transform*>(object); })
        && QMetaType::registerConverter<Node3D*, Transform*>();
}

Node3D::~Node3D()
{
    Declared::Forget(this);
    Destroy();
}

void Node3D::classBegin()
{
    Declared::Begin(this);
}

void Node3D::componentComplete()
{
    Declared::Complete(this);
}

void Node3D::Release()
{
    // The memory is the QML parent's, whose bindings may still name this object.
}

QQmlListProperty<QObject> Node3D::Data()
{
    const auto append = [](QQmlListProperty<QObject>* list, QObject* child) { child->setParent(list->object); };
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

} // namespace Engine
