#include "engine/scene3d/drawing/Stage.h"

#include "engine/scene3d/drawing/Renderer.h"

namespace Engine::Stage {
namespace {

std::vector<Observer*> observers;
std::unordered_set<const Renderer*> renderers;

bool IsWatched(const Node& node)
{
    return !observers.empty() && node.IsActiveInHierarchy();
}

void Moved(const Transform& transform)
{
    if (!IsWatched(transform))
        return;
    // Only within a batch are positions part of the vertices.
    if (!transform.IsBatchRoot() && transform.BatchRoot())
        RedrawAll(transform);
    for (auto* observer : observers)
        observer->SomethingMoved();
}

void Reparented(const Transform& transform)
{
    RedrawAll(transform);
    Moved(transform);
}

// Without observers each of these does nothing, so transforms are told only while there are some.
constexpr Transform::Watcher watcher{
    .moved = Moved,
    .reparented = Reparented,
    .relayered = [](const Transform& transform) { RedrawOwn(transform); },
    .rebatched = [](const Transform& transform) { RedrawAll(transform); },
};

} // namespace

Observer::Observer()
{
    if (observers.empty())
        Transform::SetWatcher(&watcher);
    observers.push_back(this);
}

Observer::~Observer()
{
    std::erase(observers, this);
    if (observers.empty())
        Transform::SetWatcher(nullptr);
}

const std::unordered_set<const Renderer*>& Renderers()
{
    return renderers;
}

void Add(const Renderer& renderer)
{
    renderers.insert(&renderer);
    Redraw(renderer);
}

void Remove(const Renderer& renderer)
{
    renderers.erase(&renderer);
    for (auto* observer : observers)
        observer->RendererRemoved(renderer);
}

void Redraw(const Renderer& renderer)
{
    if (!renderers.contains(&renderer))
        return;
    for (auto* observer : observers)
        observer->RendererChanged(renderer);
}

void RedrawOwn(const Node& node)
{
    if (!IsWatched(node))
        return;
    for (const auto* component : node.Components()) {
        if (const auto* renderer = qobject_cast<const Renderer*>(component))
            Redraw(*renderer);
    }
}

void RedrawAll(const Node& node)
{
    if (IsWatched(node))
        node.Visit(RedrawOwn);
}

void MaterialChanged(const Material& material)
{
    for (auto* observer : observers)
        observer->MaterialChanged(material);
}

} // namespace Engine::Stage
