#include "engine/runtime/Declared.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Panel.h"

#include <QQmlEngine>
#include <QSet>

namespace Engine {
namespace {

QSet<QObject*> incomplete;
std::vector<QPointer<QObject>> unlinked;

/// A panel, or another kind of node that QML can declare.
Node* NodeAround(const QObject* object)
{
    auto* direct = dynamic_cast<Node*>(object->parent());
    return direct ? direct : Panel::Around(object);
}

} // namespace

void Declared::Begin(QObject* object)
{
    incomplete.insert(object);
    unlinked.emplace_back(object);
}

void Declared::Complete(QObject* object)
{
    incomplete.remove(object);
    if (incomplete.isEmpty())
        LinkCompleted();
}

void Declared::Forget(QObject* object)
{
    incomplete.remove(object);
}

void Declared::LinkCompleted()
{
    const Node::ActivationBatch batch;
    for (const auto& object : std::exchange(unlinked, {})) {
        if (auto* node = dynamic_cast<Node*>(object.data())) {
            if (auto* around = NodeAround(object))
                node->SetParent(around);
        } else if (auto* component = qobject_cast<Component*>(object)) {
            Link(component);
        }
    }
}

void Declared::Link(Component* component)
{
    auto* node = NodeAround(component);
    if (!node)
        return Log::Error("{0} is declared outside any Panel", component->metaObject()->className());

    // QML would delete the component with its item, under a coroutine that still runs. So the item only ends the
    // component's life and lets go of it; until then, its bindings can still read the component.
    QObject::connect(component->parent(), &QObject::destroyed,
                     [component, pin = Pin(component)] { component->Destroy(); });
    component->setParent(nullptr);
    QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    node->Attach(component);
}

} // namespace Engine
