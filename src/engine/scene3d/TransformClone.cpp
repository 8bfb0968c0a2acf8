/*
 * Copies a transform, its components and all that is below it, in two passes. The first walks the
 * tree, makes the new transforms and components, and notes in two maps which copy stands for which
 * original. The second copies properties and looks up their pointers in those maps, so it can run
 * only when the whole tree has been walked.
 */
#include "engine/scene3d/Component3D.h"

#include <QMetaProperty>

namespace Engine {
namespace {

/// The C++ class of a component, below whatever QML has added to it.
const QMetaObject* NativeClass(const Component& component)
{
    // A meta-object that QML builds at run time has no static_metacall, so the first one that has
    // it belongs to a compiled class.
    const QMetaObject* type = component.metaObject();
    while (!type->d.static_metacall)
        type = type->superClass();
    return type;
}

class Cloner {
public:
    Transform* CopyTree(const Transform& original)
    {
        auto* copy = new Transform(original.Name());
        copy->SetLocal(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
        copy->SetLayer(original.Layer());
        copy->SetTag(original.Tag());
        copy->SetActive(original.IsActive());
        if (original.IsBatchRoot())
            copy->MakeBatchRoot();
        transforms.insert(&original, copy);

        for (const auto* component : original.Components())
            CopyComponent(*component, *copy);
        for (const auto* child : original.ChildTransforms())
            CopyTree(*child)->SetParent(copy);
        return copy;
    }

    /// Last, when all that a property can point at has its copy.
    void CopyProperties() const
    {
        for (const auto* original : byProperties) {
            const QMetaObject* type = NativeClass(*original);
            // Starts behind the properties of Component and its bases, which are not written here.
            for (int index = Component::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
                if (const QMetaProperty property = type->property(index); property.isWritable())
                    property.write(components.value(original), Redirected(property.read(original)));
            }
        }
    }

private:
    void CopyComponent(const Component& original, Transform& owner)
    {
        Component* copy = nullptr;
        if (const auto* copyable = dynamic_cast<const Copyable*>(&original)) {
            copy = copyable->Copy();
        } else {
            // Null when the class has no default constructor; the copy then lacks this component,
            // and properties that point at it keep the original. The cast from void* holds because
            // moc wants QObject as the first base.
            copy = static_cast<Component*>(static_cast<QObject*>(NativeClass(original)->metaType().create()));
            if (!copy)
                return Log::Warning("{0} cannot be copied", original.metaObject()->className());
            // Only components made by default construction are listed; a Copyable one has already
            // filled its copy itself.
            byProperties.push_back(&original);
        }
        copy->SetEnabled(original.IsEnabled());
        components.insert(&original, copy);
        owner.Attach(copy);
    }

    QVariant Redirected(const QVariant& value) const
    {
        if (value.metaType() == QMetaType::fromType<Transform*>()) {
            // A target outside the cloned tree has no entry and is returned unchanged, as is null.
            auto* target = value.value<Transform*>();
            return QVariant::fromValue(transforms.value(target, target));
        }
        if (value.metaType().flags() & QMetaType::PointerToQObject) {
            // QVariant reads its value from the address given, so this must be the address of the
            // pointer, not of the object.
            if (QObject* copy = components.value(value.value<QObject*>()))
                return QVariant(value.metaType(), static_cast<const void*>(&copy));
        }
        return value;
    }

    QHash<const Transform*, Transform*> transforms;
    QHash<const QObject*, Component*> components;
    std::vector<const Component*> byProperties;
};

} // namespace

Transform* Transform::Clone(Node* parent) const
{
    Cloner cloner;
    auto* copy = cloner.CopyTree(*this);
    cloner.CopyProperties();
    copy->SetParent(parent);
    return copy;
}

} // namespace Engine
