#pragma once

#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/drawing/Stage.h"
#include "engine/scene3d/view/Drawable.h"

#include <list>
#include <set>

namespace Engine {

/// Keeps one view's picture of the stage: the parts of meshes that share a batch root and a look are merged, up to a
/// thousand at a time, and a change rebuilds only the batches that it touches.
class Batcher final : private Stage::Observer {
public:
    Batcher(std::unique_ptr<DrawableFactory> factory, std::function<void()> wantUpdate);

    void Update(LayerMask mask);
    int Count() const;
    int BuildCount() const { return builds; }

private:
    struct Key {
        const Transform* root = nullptr; ///< Null for world space.
        std::shared_ptr<const MaterialState> look;

        bool operator==(const Key& other) const
        {
            return root == other.root && (look == other.look || *look == *other.look);
        }
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const { return qHashMulti(key.look->hash, key.root); }
    };

    struct Batch {
        std::set<std::pair<const Renderer*, int>> parts;
        std::size_t indexCount = 0;
        bool stale = true;
        QMatrix4x4 rootMatrix;
        /// What is left of the root's matrix beside a move, a turn and a positive scale: it goes into the vertices.
        QMatrix4x4 residue;
        std::unique_ptr<Drawable> drawable;
    };

    struct Membership {
        Batch* batch;
        int part;
        std::size_t indexCount;
    };

    void RendererChanged(const Renderer& renderer) override;
    void RendererRemoved(const Renderer& renderer) override;
    void MaterialChanged(const Material& material) override;
    void SomethingMoved() override { wantUpdate(); }

    void CollectChanges(LayerMask mask);
    void Withdraw(const Renderer& renderer);
    void Place(const Renderer& renderer);
    void Join(const Renderer& renderer, int part, const Key& key);
    std::vector<std::unique_ptr<Drawable>> DropEmptyBatches();
    void Show(const Key& key, Batch& batch);

    std::unique_ptr<DrawableFactory> factory;
    std::function<void()> wantUpdate;
    LayerMask shownLayers = 0;
    std::set<const Renderer*> changedRenderers;
    std::unordered_set<const Material*> changedMaterials;
    std::unordered_map<const Renderer*, std::vector<Membership>> memberships;
    std::unordered_map<Key, std::list<Batch>, KeyHash> batches;
    int builds = 0;
};

} // namespace Engine
