/*
 * Loads a procedure, spawns its machine, marks hints with badges and warnings with zones, and then
 * presents one item at a time. Load runs from OnStart and ends by showing item 0; later changes go
 * through Show. Show publishes the texts, starts the media request, clears what the previous item
 * left behind, and points the guides at the new part. The spawned machine is what Part searches,
 * so badges, zones and items depend on it, and index tells a late media answer whether its item is
 * still the present one.
 */
#include "devpages/procedures/ProcedureDemo.h"

#include "features/ar/guides/ARLazyFollowTrail.h"
#include "features/ar/hazards/HLPTargetGameObjectWrapper.h"
#include "features/ar/procedures/ARObjectClickHandler.h"
#include "features/ar/procedures/ThumbnailCardSteps.h"
#include "placement/procedures/SceneObjectsNetworkingManager.h"
#include "records/placement/CoordinateConverter.h"
#include "toolkit/Feedback.h"
#include "toolkit/media/viewer/MediaViewerGlobalManager.h"

namespace Tillora {
namespace {

using Engine::Axis::Up;

// Activates the copy last, so one made from an inactive template comes to life already in place.
Transform* PlaceCopy(const Transform& original, Node* parent, const QVector3D& position)
{
    auto* copy = original.Clone(parent);
    copy->SetPosition(position);
    copy->SetActive(true);
    return copy;
}

/// A copy of `original`, centred in `holder` and one unit across.
void ShowCopy(const Transform& original, Transform& holder)
{
    holder.DestroyChildren();
    auto* copy = original.Clone(&holder);
    // Clears the offset and rotation taken over from the original, so the bounds are measured with
    // the copy at the holder's origin.
    copy->SetLocal({}, {});
    const auto box = Engine::RendererBoundsOf(*copy, &holder);
    // Without an extent the scale would divide by zero, so the copy stays as it is.
    if (!box || box->extents.isNull())
        return;
    // Measures the diagonal: a box of 2 by 3 by 6 has a length of 7 and is scaled by 1/7.
    const float scale = 1 / box->Size().length();
    // The centre is scaled too, because the offset applies to the copy after scaling. With the
    // scale 1/7, a centre at x = 7 needs a shift of -1.
    copy->SetLocal(-box->center * scale, {}, {scale, scale, scale});
}

/// How far from its centre a zone warns, in centimetres, or nothing when it gives no size. A zone warns over all that
/// it draws, so a rectangle that gives only one side is made a square.
std::optional<float> CompleteReach(WarningArea& area)
{
    if (!area.width)
        area.width = area.height;
    if (!area.height)
        area.height = area.width;
    // A given radius wins over the sides. If the width is still missing here, neither side was
    // given, and the empty radius is returned.
    if (area.radius || !area.width)
        return area.radius;
    // The shorter side decides: 200 by 80 gives 40. A lone width of 80 was made 80 by 80 above and
    // gives 40 as well.
    return std::min(*area.width, *area.height) / 2;
}

void OpenInViewer(const AttachmentData& file)
{
    auto& viewer = *MediaViewerGlobalManager::Instance;
    // Files of other types open nothing.
    if (file.Filetype == "image")
        viewer.OpenImageViewer(file, {});
    else if (file.Filetype == "video")
        viewer.OpenVideoViewer(file, {});
    else if (file.Filetype == "audio")
        viewer.OpenAudioViewer(file, {});
}

} // namespace

Async<> ProcedureDemo::Load()
{
    auto found = co_await LoadedProcedure::First();
    // The component may be gone once an await returns, so this check comes before members are
    // touched.
    if (IsDestroyed())
        co_return;
    if (!found)
        co_return Set(title, "No procedure could be loaded");
    procedure = std::move(*found);
    FillInstructions();

    // The assets are registered before the spawn, which needs the machine's model from among them.
    for (const auto& asset : procedure.assets)
        placement->GetAssetManager()->RegisterAssetData(asset);
    const auto object =
        co_await placement->SpawnSceneObjectAsync(procedure.machine, section, ObjectPivotDirection::None);
    if (IsDestroyed())
        co_return;
    if (!object || !object->HasValidAsset())
        co_return Set(title, "The machine's model could not be loaded");
    machine = object->GetTransform();
    // Multiplies the scale that the machine was spawned with instead of replacing it. This comes
    // before the badges and zones, whose places are taken from the scaled parts.
    machine->SetLocalScale(machine->LocalScale() * CoordinateConverter::GltfModelScale);
    ShowCopy(*object->GetAsset()->GetTransform(), *machineHolder);

    for (const auto& hint : procedure.WithRole(ProcedureItemRole::info))
        AddBadge(*hint->PlanItem());
    for (const auto& warning : procedure.WithRole(ProcedureItemRole::warning))
        AddZone(*warning->PlanItem());
    // Show rejects items outside the count, so it must be set before the call below.
    Set(count, int(procedure.items.size()));
    // Stays visible only if there are no items, as Show(0) then returns at once; otherwise it is
    // replaced by the item's title.
    Set(title, "The procedure has no steps");
    Show(0);
}

void ProcedureDemo::FillInstructions()
{
    const auto itemsOf = [this](ProcedureItemRole role) {
        InstructionPanel::Items items;
        for (const auto& object : procedure.WithRole(role))
            items.push_back(*object->PlanItem());
        return items;
    };
    const auto& plan = *procedure.plan;
    QStringList tools;
    for (const auto& equipment : plan.ppe)
        tools << equipment.label;

    instructions->SetProcedureTitle(plan.title);
    // A value of "15" with the unit "min" reads "15 min"; without an estimate the text is empty.
    instructions->SetEstimatedTimeText(plan.estimatedTime ? plan.estimatedTime->value + ' ' + plan.estimatedTime->unit
                                                          : QString());
    instructions->SetToolsText(tools);
    instructions->SetWarnings(itemsOf(ProcedureItemRole::warning));
    instructions->SetHints(itemsOf(ProcedureItemRole::info));
}

// Visits the whole machine and keeps the first node with the name, so later duplicates are
// ignored. The machine must have been spawned.
Transform* ProcedureDemo::Part(const QString& name) const
{
    Transform* found = nullptr;
    machine->Visit([&](Node& node) {
        if (!found && node.Name() == name)
            found = Transform::Of(&node);
    });
    return found;
}

void ProcedureDemo::AddBadge(const ProcedurePlanItemMetadata& item)
{
    // A hint whose part is not in the machine gets no badge.
    if (const auto* part = Part(item.nodeID)) {
        PlaceCopy(*badgeTemplate, GetNode(), part->Position() + Up * 0.75F)
            ->GetComponent<ARObjectClickHandler>()
            ->Setup(panelTemplate, item.title, item.description, indicators);
    }
}

void ProcedureDemo::AddZone(const ProcedurePlanItemMetadata& warning)
{
    const auto* part = Part(warning.nodeID);
    if (!part || !warning.area)
        return;
    // Completes a copy, so the procedure's own record keeps the sides as they were given.
    WarningArea area = *warning.area;
    const auto reach = CompleteReach(area);
    if (!reach) {
        return NotifyNegative(
            "Request Error",
            Format("The warning \"{0}\" gives its zone no size, so it cannot be shown.", warning.title));
    }
    // Takes the height from the machine and the rest from the part: a part at (2, 1.4, 3) on a
    // machine at height 0 gets its zone at (2, 0, 3).
    const QVector3D onFloor(part->Position().x(), machine->Position().y(), part->Position().z());
    auto* zone = PlaceCopy(*zoneTemplate, GetNode(), onFloor)->GetComponent<HLPTargetGameObjectWrapper>();
    // Converts from centimetres, so a reach of 40 becomes 0.4. The completed area is passed on
    // below, which keeps the drawn zone and the warning distance in agreement.
    zone->proximityRadius = *reach / 100;
    zone->notificationTitle = warning.title;
    zone->notificationDescription = warning.description;
    zone->SetWarningArea(area);
}

void ProcedureDemo::Show(int item)
{
    // The count is 0 until Load has finished, so early calls from QML end here, before the machine
    // is needed.
    if (item < 0 || item >= count)
        return;
    const auto shown = procedure.items[item]->PlanItem();
    // Set before LoadMedia, which compares its item with the index once the answer arrives.
    Set(index, item);
    Set(title, shown->title);
    Set(description, shown->description);
    LoadMedia(item);

    // Must come before playing is replaced, since it finds the previous part through it.
    LeavePart();
    auto* part = Part(shown->nodeID);
    // Called for a missing part as well, so that the guides let go of the previous one.
    PointOut(part);
    if (!part)
        return;
    playing = part->GetOrAddComponent<NodeAnimationController>();
    // An item without an animation plays a default StepAnimation.
    playing->Play({shown->Animation.value_or(StepAnimation())});
}

void ProcedureDemo::LeavePart()
{
    if (pointer)
        pointer->Destroy();
    partHolder->DestroyChildren();
    // Null until an item with a part has been shown, so there is no animation to stop the first
    // time.
    if (!playing)
        return;
    playing->StopAll();
    // Black emission removes a glow left on the part or on the nodes below it.
    for (auto* renderer : playing->GetNode()->GetComponentsInChildren<Engine::Renderer>())
        renderer->OwnMaterial().Set("_EmissionColor", QColor(Qt::black));
}

void ProcedureDemo::PointOut(Transform* part)
{
    for (auto* guide : guides->GetComponentsInChildren<Guide>())
        guide->SetTarget(part);
    // Comes after the targets are set, so that the trail jumps to the new one.
    guides->GetComponentInChildren<ARLazyFollowTrail>()->SnapToTarget();
    occlusion->targetRenderer = part ? part->GetComponentInChildren<Engine::Renderer>() : nullptr;
    if (!part)
        return;
    ShowCopy(*part, *partHolder);
    pointer = PlaceCopy(*pointerTemplate, GetNode(), part->Position() + Up * 0.35F);
    indicators->AddTrackedObject(pointer);
}

Async<> ProcedureDemo::LoadMedia(int item)
{
    // Removes the previous item's cards at once, so they are not shown while the new ones load.
    media.Clear();
    mediaLoad.Begin();
    auto files =
        co_await SceneObjectsNetworkingManager::RequestStepMediaData(procedure.facilityId, procedure.items[item]->id);
    // If item 2 is chosen while item 1 is loading, the index is 2 when the answer for item 1
    // comes, and that answer is dropped.
    if (IsDestroyed() || item != index)
        co_return;
    if (!files)
        co_return mediaLoad.Fail("The step's media could not be loaded.");
    mediaLoad.Succeed(files->empty());
    // Going from item 1 to 2 and back can leave two requests for item 1, and both pass the check
    // above. Clearing again keeps the second from doubling the cards.
    media.Clear();
    for (auto& file : *files) {
        auto* card = media.Add<ThumbnailCardSteps>();
        // The status is checked before the type, so an image that is not ready gets the pending
        // card.
        if (file.Status != "ready")
            card->SetupPendingThumbnail({}, file);
        else if (file.Filetype == "image" || file.Filetype == "video")
            card->Setup(file);
        else
            card->SetupFileOrAudioThumbnail(file.Filetype == "audio" ? "audiotrack" : "description", file);
        // Clicking and holding do the same. The file is captured by value because the list ends
        // with this coroutine.
        for (auto* gesture : {&card->OnClicked, &card->OnHoldCard})
            gesture->Add(this, [file] { OpenInViewer(file); });
    }
}

} // namespace Tillora
