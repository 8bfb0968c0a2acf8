#pragma once

#include <unordered_map>
#include <unordered_set>

namespace Engine {

class Material;
class Node;
class Renderer;

/// All renderers that are enabled, and the news of them that the views need. Internal to the 3D layer. While a view
/// watches, it hears of the transforms' changes as their `Transform::Watcher`.
namespace Stage {

class Observer {
public:
    /// `reshaped` when more than its looks may have changed: its mesh, its place, or whether it shows.
    virtual void RendererChanged(const Renderer& renderer, bool reshaped) = 0;
    /// Many at once: for each, whether it was reshaped.
    virtual void RenderersChanged(const std::unordered_map<const Renderer*, bool>& changed) = 0;
    virtual void RendererRemoved(const Renderer& renderer) = 0;
    virtual void MaterialChanged(const Material& material) = 0;
    virtual void SomethingMoved() = 0;

protected:
    Observer();
    ~Observer();
};

const std::unordered_set<const Renderer*>& Renderers();
void Add(const Renderer& renderer);
void Remove(const Renderer& renderer);

void Redraw(const Renderer& renderer);
/// Only the materials of `renderer`, or the highlight over it, have changed.
void Relook(const Renderer& renderer);
/// The renderers on `node` itself.
void RedrawOwn(const Node& node);
/// The renderers on `node` and below it.
void RedrawAll(const Node& node);
/// Only the highlight over the renderers on `node` and below it has changed.
void RelookAll(const Node& node);

void MaterialChanged(const Material& material);

} // namespace Stage
} // namespace Engine
