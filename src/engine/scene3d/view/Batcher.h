#pragma once

#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/drawing/Stage.h"
#include "engine/scene3d/view/Drawable.h"

#include <boost/unordered/unordered_flat_set.hpp>

#include <list>

namespace Engine {

/// Keeps one view's picture of the stage: the parts of meshes that share a batch root, a look and a highlight are
/// merged, up to a thousand at a time, and a change rebuilds only the batches that it touches. A batch whose parts all
/// change their look alike keeps its mesh.
class Batcher final : private Stage::Observer {
public:
    Batcher(std::unique_ptr<DrawableFactory> factory, std::function<void()> wantUpdate);

    void Update(LayerMask mask);
    int Count() const;
    /// Around the highlighted batches in world space; none when there are none.
    std::optional<Bounds> HighlightedBounds() const;
    int BuildCount() const { return builds; }

private:
    using LookPtr = std::shared_ptr<const MaterialState>;

    struct Key {
        const Transform* root = nullptr; ///< Null for world space.
        LookPtr look;
        /// Drawn over the batch from its own mesh; null for none.
        LookPtr highlight;

        bool operator==(const Key& other) const
        {
            return root == other.root && Same(look, other.look) && Same(highlight, other.highlight);
        }
        static bool Same(const LookPtr& one, const LookPtr& other)
        {
            return one == other || (one && other && *one == *other);
        }
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return qHashMulti(key.look->hash, key.highlight ? key.highlight->hash : 0, key.root);
        }
    };

    struct Batch {
        const Key* key = nullptr;
        /// Kept flat: a selection moves each of many thousands of parts out of one batch and into another.
        boost::unordered_flat_set<std::pair<const Renderer*, int>> parts;
        std::size_t indexCount = 0;
        bool stale = true;
        /// Takes only the parts of the batch that it succeeds, while an update moves them.
        bool inheriting = false;
        QMatrix4x4 rootMatrix;
        /// What is left of the root's matrix beside a move, a turn and a positive scale: it goes into the vertices.
        QMatrix4x4 residue;
        /// Around the parts, in the root's space.
        Bounds bounds;
        std::unique_ptr<Drawable> drawable;
    };

    struct Membership {
        Batch* batch;
        int part;
        std::size_t indexCount;
    };

    /// Where the parts of a batch go in one update. When all of them go to one batch, unchanged and with no others,
    /// that batch takes over the mesh.
    struct Succession {
        std::size_t parts = 0;
        std::size_t moved = 0;
        bool intact = true; ///< The mesh held all the parts, and each has moved with its shape unchanged.
        Batch* heir = nullptr;
    };

    void RendererChanged(const Renderer& renderer, bool reshaped) override;
    void RenderersChanged(const std::unordered_map<const Renderer*, bool>& changed) override;
    void RendererRemoved(const Renderer& renderer) override;
    void MaterialChanged(const Material& material) override;
    void SomethingMoved() override { wantUpdate(); }

    /// A batch's mesh to be merged again, with all that the merge reads, so that it can run on any thread.
    struct Merge {
        struct Piece {
            const Mesh* mesh;
            int part;
            QMatrix4x4 toRoot;
            QMatrix4x4 toBatch;
        };

        Batch* batch;
        std::vector<Piece> pieces;
        std::optional<MergedMesh> mesh;
        std::optional<Bounds> bounds;

        void Run();
    };

    using Memberships = std::unordered_map<const Renderer*, std::vector<Membership>>;

    void CollectChanges(LayerMask mask);
    /// Takes the changed renderers out of their batches, and gives where they were.
    Memberships WithdrawChanged(const std::unordered_map<const Renderer*, bool>& changed);
    void Withdraw(const Renderer& renderer, const std::vector<Membership>& former);
    void Place(const Renderer& renderer, const std::vector<Membership>& former);
    void Join(const Renderer& renderer, int part, const Key& key, Batch* former);
    Batch* Inherit(Batch& former, const Key& key, std::list<Batch>& group);
    void HandOver();
    std::vector<std::unique_ptr<Drawable>> DropEmptyBatches();
    /// Places the batch, and gives what must be merged again, if anything.
    std::optional<Merge> Show(const Key& key, Batch& batch);

    std::unique_ptr<DrawableFactory> factory;
    std::function<void()> wantUpdate;
    LayerMask shownLayers = 0;
    /// For each, whether it was reshaped.
    std::unordered_map<const Renderer*, bool> changedRenderers;
    std::unordered_set<const Material*> changedMaterials;
    Memberships memberships;
    std::unordered_map<Key, std::list<Batch>, KeyHash> batches;
    std::unordered_map<Batch*, Succession> successions;
    int builds = 0;
};

} // namespace Engine
