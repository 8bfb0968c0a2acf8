/*
 * Sorts mesh parts into batches by root, look and highlight, and merges each batch into one mesh.
 * Notifications record what changed and ask for an update. `Update` then works in a fixed order:
 * changed renderers leave their batches and join batches anew, a batch that moved whole passes its
 * mesh on, empty batches give up their drawables, and stale ones are merged. `memberships` and the
 * `parts` of the batches mirror each other and must change together, while `successions` is filled
 * and emptied within one update.
 */
#include "engine/scene3d/view/Batcher.h"

#include "engine/runtime/Parallel.h"
#include "engine/scene3d/drawing/HighlightEffect.h"

namespace Engine {
namespace {

constexpr std::size_t MostParts = 1000;
constexpr std::size_t MostIndices = 300'000;

const Material& MaterialFor(const Renderer& renderer, int part)
{
    static const auto plain = Material::Lit(Qt::white);
    const auto& materials = renderer.Materials();
    // Parts beyond the last material share it: with two materials, part 4 takes index 1.
    const auto& material = materials.empty() ? plain : materials[std::min<std::size_t>(part, materials.size() - 1)];
    return material ? *material : *plain;
}

const Transform* RootOf(const Renderer& renderer)
{
    if (renderer.IsInWorldSpace())
        return nullptr;
    const auto* root = renderer.GetTransform()->BatchRoot();
    // A renderer without a batch root is its own root, so moving it places the drawable again and
    // leaves the vertices alone.
    return root ? root : renderer.GetTransform();
}

bool Differ(const QMatrix4x4& a, const QMatrix4x4& b)
{
    // Rounding makes the residue of a turning root vary a little; without the tolerance, such a
    // turn would merge the mesh again.
    return !std::ranges::equal(std::span(a.constData(), 16), std::span(b.constData(), 16),
                               [](float x, float y) { return std::abs(x - y) < 1e-4F; });
}

} // namespace

Batcher::Batcher(std::unique_ptr<DrawableFactory> factory, std::function<void()> wantUpdate)
    : factory(std::move(factory))
    , wantUpdate(std::move(wantUpdate))
{
}

void Batcher::RendererChanged(const Renderer& renderer, bool reshaped)
{
    // A new entry starts as false, and a reshape once noted survives later changes that are none.
    changedRenderers[&renderer] |= reshaped;
    wantUpdate();
}

void Batcher::RenderersChanged(const std::unordered_map<const Renderer*, bool>& changed)
{
    changedRenderers.reserve(changedRenderers.size() + changed.size());
    for (const auto& [renderer, reshaped] : changed)
        changedRenderers[renderer] |= reshaped;
    wantUpdate();
}

void Batcher::RendererRemoved(const Renderer& renderer)
{
    // `Update` dereferences the pointers it finds here, so a removed renderer must not stay among
    // them.
    changedRenderers.erase(&renderer);
    if (const auto entry = memberships.extract(&renderer))
        Withdraw(renderer, entry.mapped());
    wantUpdate();
}

void Batcher::MaterialChanged(const Material& material)
{
    changedMaterials.insert(&material);
    wantUpdate();
}

void Batcher::Update(LayerMask mask)
{
    CollectChanges(mask);
    const auto changed = std::exchange(changedRenderers, {});
    // All changed renderers leave before the first is placed again. That frees their room, and
    // lets `HandOver` count whether a batch moved as a whole.
    auto former = WithdrawChanged(changed);
    memberships.reserve(memberships.size() + changed.size());
    for (const auto& [renderer, reshaped] : changed)
        Place(*renderer, former[renderer]);
    // Has to come before `DropEmptyBatches`, which destroys the emptied batches that the
    // successions point to.
    HandOver();

    // An animated material leaves one batch and starts another on every frame, which takes the drawable over.
    auto spares = DropEmptyBatches();
    std::vector<Merge> merges;
    for (auto& [key, group] : batches) {
        for (auto& batch : group) {
            // `Show` places the drawable, so it must exist by then. Spares that no batch takes are
            // destroyed when the update ends.
            if (!batch.drawable)
                batch.drawable = factory->Obtain(*key.look, key.highlight.get(), spares);
            if (auto merge = Show(key, batch))
                merges.push_back(std::move(*merge));
        }
    }
    // The meshes are merged side by side; Qt takes them on this thread.
    ForEachIndex(merges.size(), 1, [&merges](std::size_t index) { merges[index].Run(); });
    for (auto& merge : merges) {
        merge.batch->bounds = merge.bounds.value_or(Bounds());
        merge.batch->drawable->SetMesh(*merge.mesh);
        ++builds;
    }
}

void Batcher::Merge::Run()
{
    MergedMesh::Extent extent;
    for (const auto& piece : pieces)
        extent.Add(*piece.mesh, piece.part);
    mesh.emplace(extent);
    for (const auto& piece : pieces) {
        // The vertices include the residue but the bounds do not: `HighlightedBounds` takes those
        // to the world with the whole root matrix.
        mesh->Append(*piece.mesh, piece.part, piece.toBatch);
        Accumulate(bounds, piece.mesh->LocalBounds().Transformed(piece.toRoot));
    }
}

Batcher::Memberships Batcher::WithdrawChanged(const std::unordered_map<const Renderer*, bool>& changed)
{
    Memberships former;
    former.reserve(changed.size());
    for (const auto& [renderer, reshaped] : changed) {
        auto entry = memberships.extract(renderer);
        if (!entry)
            continue;
        for (const auto& membership : entry.mapped()) {
            auto& succession = successions[membership.batch];
            // A count of 0 marks a new entry, as a batch with a membership has at least one part.
            // Size and staleness must be read here, before this update's first `Withdraw` from the
            // batch alters both.
            if (succession.parts == 0)
                succession = {.parts = membership.batch->parts.size(), .intact = !membership.batch->stale};
            succession.intact = succession.intact && !reshaped;
        }
        Withdraw(*renderer, entry.mapped());
        former.insert(std::move(entry));
    }
    return former;
}

void Batcher::CollectChanges(LayerMask mask)
{
    // The bits that differ are the layers that appear or vanish: 0b011 to 0b110 gives 0b101.
    // `shownLayers` starts at 0, so the first update takes in every renderer on a shown layer.
    const LayerMask switched = std::exchange(shownLayers, mask) ^ mask;
    if (!switched && changedMaterials.empty())
        return;
    const auto hasChanged = [this](const MaterialPtr& material) { return changedMaterials.contains(material.get()); };
    for (const auto* renderer : Stage::Renderers()) {
        // A switched layer counts as a reshape, which rules out keeping the mesh. A changed
        // material does not, and `try_emplace` leaves a reshape noted earlier in place.
        if (switched & Layers::Bit(renderer->GetTransform()->Layer()))
            changedRenderers[renderer] = true;
        else if (std::ranges::any_of(renderer->Materials(), hasChanged))
            changedRenderers.try_emplace(renderer, false);
    }
    changedMaterials.clear();
}

void Batcher::Withdraw(const Renderer& renderer, const std::vector<Membership>& former)
{
    for (const auto& [batch, part, indexCount] : former) {
        batch->parts.erase({&renderer, part});
        batch->indexCount -= indexCount;
        batch->stale = true;
    }
}

void Batcher::Place(const Renderer& renderer, const std::vector<Membership>& former)
{
    // A renderer that is not shown gets no membership; `CollectChanges` brings it back when its
    // layer is switched on.
    if (!(shownLayers & Layers::Bit(renderer.GetTransform()->Layer())) || !renderer.GetMesh())
        return;
    const auto* root = RootOf(renderer);
    const auto* highlight = HighlightEffect::MaterialOver(renderer);
    for (int part = 0; part < renderer.GetMesh()->PartCount(); ++part) {
        if (renderer.GetMesh()->PartIndices(part).empty())
            continue;
        const auto was = std::ranges::find(former, part, &Membership::part);
        Join(renderer, part,
             {root, MaterialFor(renderer, part).Snapshot(), highlight ? highlight->Snapshot() : nullptr},
             was == former.end() ? nullptr : was->batch);
    }
}

void Batcher::Join(const Renderer& renderer, int part, const Key& key, Batch* former)
{
    const std::size_t indexCount = renderer.GetMesh()->PartIndices(part).size();
    // An empty batch takes a part of any size, so one with 400,000 indices gets a batch to itself.
    // Otherwise both limits hold: 290,000 indices and a part of 20,000 do not go together.
    const auto hasRoom = [indexCount](const Batch& batch) {
        return !batch.inheriting
            && (batch.parts.empty()
                || (batch.parts.size() < MostParts && batch.indexCount + indexCount <= MostIndices));
    };

    auto entry = batches.try_emplace(key).first;
    auto& group = entry->second;
    Batch* batch = former ? Inherit(*former, entry->first, group) : nullptr;
    if (!batch) {
        // One that is rebuilt anyway comes first.
        auto found =
            std::ranges::find_if(group, [&](const Batch& candidate) { return candidate.stale && hasRoom(candidate); });
        if (found == group.end())
            found = std::ranges::find_if(group, hasRoom);
        // Memberships, successions and merges point to batches, and batches to their key. The list
        // and the map keep these addresses valid while others are added.
        batch = found == group.end() ? &group.emplace_back(Batch{.key = &entry->first}) : &*found;
    }

    batch->parts.emplace(&renderer, part);
    batch->indexCount += indexCount;
    batch->stale = true;
    memberships[&renderer].push_back({batch, part, indexCount});
}

// The first part to move decides the heir: the old batch if its key is the same, else a new one
// that `inheriting` closes to other parts. A null result sends the part to the usual search in
// `Join`.
Batcher::Batch* Batcher::Inherit(Batch& former, const Key& key, std::list<Batch>& group)
{
    auto& succession = successions.at(&former);
    if (!succession.heir)
        succession.heir = former.key == &key ? &former : &group.emplace_back(Batch{.key = &key, .inheriting = true});
    // Equal keys share one map entry, so comparing addresses is enough. A part that goes elsewhere
    // than the first splits the batch, and its mesh cannot be kept.
    if (succession.heir->key != &key) {
        succession.intact = false;
        return nullptr;
    }
    ++succession.moved;
    return succession.heir;
}

void Batcher::HandOver()
{
    for (auto& [former, succession] : std::exchange(successions, {})) {
        auto* heir = succession.heir;
        if (!heir)
            continue;
        heir->inheriting = false;
        // If 40 parts were in the batch, all 40 must have moved and the heir must hold exactly 40;
        // one missing or one extra leaves it stale, to be merged again.
        const bool whole = succession.intact && succession.moved == succession.parts
            && heir->parts.size() == succession.moved && former->drawable;
        if (!whole)
            continue;
        if (heir != former) {
            // A former batch that has taken in other parts still needs its drawable, and a node
            // fits only the shader it was made for.
            if (!former->parts.empty() || former->drawable->GetShader() != heir->key->look->shader)
                continue;
            heir->drawable = std::move(former->drawable);
            heir->drawable->SetLook(*heir->key->look, heir->key->highlight.get(), *factory);
            // The node stands where the former batch put it, and its vertices contain that
            // residue; `Show` compares against both.
            heir->rootMatrix = former->rootMatrix;
            heir->residue = former->residue;
            heir->bounds = former->bounds;
        }
        heir->stale = false;
    }
}

std::vector<std::unique_ptr<Drawable>> Batcher::DropEmptyBatches()
{
    std::vector<std::unique_ptr<Drawable>> freed;
    for (auto& [key, group] : batches) {
        for (auto& batch : group) {
            if (batch.parts.empty() && batch.drawable)
                freed.push_back(std::move(batch.drawable));
        }
        group.remove_if([](const Batch& batch) { return batch.parts.empty(); });
    }
    // Batches point to the key inside their map entry, so an entry may go only when its last batch
    // has gone.
    std::erase_if(batches, [](const auto& entry) { return entry.second.empty(); });
    return freed;
}

std::optional<Batcher::Merge> Batcher::Show(const Key& key, Batch& batch)
{
    const QMatrix4x4 rootMatrix = key.root ? key.root->LocalToWorld() : QMatrix4x4();
    if (!batch.stale && rootMatrix == batch.rootMatrix)
        return {};
    batch.rootMatrix = rootMatrix;

    const auto residue = batch.drawable->Place(rootMatrix);
    // Without a residue nothing is visible, and a stale batch stays stale until it can be seen. A
    // root that only moves or turns keeps its residue and needs no merge.
    if (!residue || (!batch.stale && !Differ(*residue, batch.residue)))
        return {};
    batch.residue = *residue;
    batch.stale = false;

    Merge merge{.batch = &batch};
    merge.pieces.reserve(batch.parts.size());
    for (const auto& [renderer, part] : batch.parts) {
        const QMatrix4x4 toRoot = key.root ? renderer->GetTransform()->LocalTo(key.root) : QMatrix4x4();
        merge.pieces.push_back({renderer->GetMesh().get(), part, toRoot, *residue * toRoot});
    }
    return merge;
}

std::optional<Bounds> Batcher::HighlightedBounds() const
{
    std::optional<Bounds> total;
    for (const auto& [key, group] : batches) {
        if (!key.highlight)
            continue;
        for (const auto& batch : group) {
            // A batch still stale after an update is hidden, and its bounds may be those of former
            // parts.
            if (!batch.stale)
                Accumulate(total, batch.bounds.Transformed(batch.rootMatrix));
        }
    }
    return total;
}

int Batcher::Count() const
{
    std::size_t count = 0;
    for (const auto& [key, group] : batches)
        count += group.size();
    return static_cast<int>(count);
}

} // namespace Engine
