#include "engine/runtime/Declared.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Panel.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <private/qqmlcontextdata_p.h>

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

/// When a QML file derives from another, Qt 6.4 can leave its context pointing at the deleted root object, and reads
/// that pointer when an object with an id goes later. A component always goes later.
void ClearContextWithItsRoot(Component* component)
{
    auto* context = qmlContext(component);
    if (!context || !context->contextObject())
        return;
    QObject::connect(context->contextObject(), &QObject::destroyed, context, [context] {
        const auto data = QQmlContextData::get(context);
        data->setContextObject(nullptr);
        data->clearContext();
    });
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
    ClearContextWithItsRoot(component);
    component->setParent(nullptr);
    QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    node->Attach(component);
}

} // namespace Engine
