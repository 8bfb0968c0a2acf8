/*
 * Keeps the set of enabled renderers and passes their changes on to the observers. News comes from
 * the renderers themselves, or from transforms through the watcher, and ends up in `Changed`,
 * which sends it at once or, while a `GatheredChanges` lives, merges it into one entry for each
 * renderer. The end of the outermost gathering sends those entries together. All state is global
 * to the process and has no lock.
 */
#include "engine/scene3d/drawing/Stage.h"

#include "engine/scene3d/drawing/Renderer.h"

namespace Engine::Stage {
namespace {

std::vector<Observer*> observers;
std::unordered_set<const Renderer*> renderers;
int gatherings = 0;
/// For each renderer that changed while gathering, whether it was reshaped.
std::unordered_map<const Renderer*, bool> gathered;

bool IsWatched(const Node& node)
{
    return !observers.empty() && node.IsActiveInHierarchy();
}

void Changed(const Renderer& renderer, bool reshaped)
{
    // Renderers set up before they are enabled, or after they are disabled, report changes too;
    // these are dropped here.
    if (!renderers.contains(&renderer))
        return;
    if (gatherings > 0) {
        // A new entry starts as false, and once true it stays so: a relook after a redraw still
        // counts as reshaped.
        gathered[&renderer] |= reshaped;
        return;
    }
    for (auto* observer : observers)
        observer->RendererChanged(renderer, reshaped);
}

void ChangedOwn(const Node& node, bool reshaped)
{
    for (const auto* component : node.Components()) {
        if (const auto* renderer = qobject_cast<const Renderer*>(component))
            Changed(*renderer, reshaped);
    }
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
    // `Moved` redraws only what is in a batch now, so a subtree that has just left one has to be
    // redrawn here.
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
    // The first observer turns the watcher on and the last one to go turns it off.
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
    // Must come before `Redraw`, which ignores renderers that are not in the set.
    renderers.insert(&renderer);
    Redraw(renderer);
}

void Remove(const Renderer& renderer)
{
    renderers.erase(&renderer);
    // Removal is told at once, even while gathering, so no entry may be left that would name the
    // renderer later.
    gathered.erase(&renderer);
    for (auto* observer : observers)
        observer->RendererRemoved(renderer);
}

void Redraw(const Renderer& renderer)
{
    Changed(renderer, true);
}

void Relook(const Renderer& renderer)
{
    Changed(renderer, false);
}

void RedrawOwn(const Node& node)
{
    if (IsWatched(node))
        ChangedOwn(node, true);
}

void RedrawAll(const Node& node)
{
    if (IsWatched(node))
        node.Visit([](const Node& each) { ChangedOwn(each, true); });
}

void RelookAll(const Node& node)
{
    if (IsWatched(node))
        node.Visit([](const Node& each) { ChangedOwn(each, false); });
}

void MaterialChanged(const Material& material)
{
    for (auto* observer : observers)
        observer->MaterialChanged(material);
}

} // namespace Engine::Stage

namespace Engine {

GatheredChanges::GatheredChanges()
{
    ++Stage::gatherings;
}

GatheredChanges::~GatheredChanges()
{
    // Gatherings nest, and only the outermost sends. The count is 0 by then, so a change that an
    // observer makes in reply goes out directly and not into the emptied map.
    if (--Stage::gatherings > 0)
        return;
    // Each was still on the stage when it was gathered, and is taken out of it when it leaves.
    const auto gathered = std::exchange(Stage::gathered, {});
    if (gathered.empty())
        return;
    for (auto* observer : Stage::observers)
        observer->RenderersChanged(gathered);
}

} // namespace Engine
