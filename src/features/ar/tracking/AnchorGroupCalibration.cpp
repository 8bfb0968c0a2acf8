/*
 * Calibrates pictures against a common root. The first scan in a section without poses makes that
 * picture the root; later scans of unknown pictures are kept as snapshots of their world poses,
 * while a known picture places the root again. Confirming turns the snapshots into relative poses,
 * hands them to `registerAnchorsAction` and clears the root. Discarding drops them, together with
 * the pose of a root that was new in this calibration.
 */
#include "features/ar/tracking/AnchorGroupManager.h"

namespace Tillora {

using Engine::EulerAnglesOf;

void AnchorGroupManager::StartImageCalibration()
{
    IsCalibrating = true;
    StartImageTracking();
}

void AnchorGroupManager::SetupSectionRefrence(const QString& name, const QStringList& anchorIDs)
{
    UseFilteredSection = true;
    SectionName = name;
    SectionIDs = anchorIDs;
}

void AnchorGroupManager::ClearSectionRefrence()
{
    UseFilteredSection = false;
    SectionName.clear();
    SectionIDs.clear();
}

void AnchorGroupManager::HandleCalibrationScan(const TrackedImageResult& result)
{
    const QString& id = result.ImageName;
    if (!IsInSection(id))
        return OnImageToCalibrateIgnored.Raise();

    // The section has no pose yet, so this picture becomes its root. It gets a zero pose, which
    // makes the lookup below succeed and puts the root right at the picture.
    if (std::ranges::none_of(relativePositions, [this](const auto& pose) { return IsInSection(pose.ID); })) {
        CalculateRelativePositions(id);
        unsavedFirstRoot = id;
        OnFirstGroupRootCalibrated.Raise();
        OnGroupRootSet.Raise();
    }
    if (RelativePoseOf(id))
        return PlaceRoot(result);

    // The pose is copied because the tracker's reset destroys the node, whereas the snapshot has
    // to last until the confirmation.
    const Engine::Transform& picture = *result.RootTransform;
    ImageIDsToSet.append(id);
    ImageIDPoseSnapshot[id] = {picture.Position(), picture.Rotation()};
    Log::Info("[DEBUG_CALIBRATION] SNAPSHOT captured for unregistered '{0}': pos={1}, rot={2}, scale={3}", id,
              picture.Position(), picture.EulerAngles(), picture.LocalScale());
    OnImageToCalibrateAdded.Raise();
}

void AnchorGroupManager::CalculateRelativePositions(const QString& ID)
{
    // Poses outside the section stay as they are.
    std::erase_if(relativePositions, [this](const auto& pose) { return IsInSection(pose.ID); });
    auto pictures = trackedImages;
    std::erase_if(pictures, [this](const auto& each) { return !IsInSection(each.ID) || !each.AnchorTransform; });
    if (pictures.empty())
        return Log::Warning("No tracked images to calculate relative positions for.");

    auto reference = std::ranges::find(pictures, ID, &TrackedImageData::ID);
    if (reference == pictures.end()) {
        if (!ID.isEmpty())
            Log::Warning("ID '{}' not found. Using first tracked image as reference.", ID);
        reference = pictures.begin();
    }

    relativePositions.push_back({reference->ID});
    const Engine::Transform& root = *reference->AnchorTransform;
    for (const auto& [id, picture] : pictures) {
        if (id != reference->ID) {
            // Stores the root as seen from the picture, so that a later scan of the picture alone
            // leads to the root. With unrotated, unscaled nodes, a picture at (2, 0, 0) and the
            // root at the origin give (-2, 0, 0).
            relativePositions.push_back({id, picture->InverseTransformPoint(root.Position()),
                                         picture->Rotation().inverted() * root.Rotation()});
        }
    }
    OnRelativePositionsCalculated.Raise();
}

bool AnchorGroupManager::ConfirmCalibration()
{
    if (!IsRootAnchorSet()) {
        Log::Warning("Root anchor data or its transform is null.");
        return false;
    }
    if (ImageIDsToSet.isEmpty() && unsavedFirstRoot.isEmpty()) {
        Log::Warning("ImageIDsToSet list is empty.");
        return false;
    }

    RelativePoses calibrated;
    // The new root goes along with its zero pose, since it is not among `ImageIDsToSet`.
    if (!unsavedFirstRoot.isEmpty())
        calibrated.push_back({unsavedFirstRoot});
    for (const QString& id : ImageIDsToSet) {
        if (id != rootAnchorData.ID)
            calibrated.push_back(RelateToRoot(id));
    }

    ForgetCalibration();
    // Has to come before the event: a listener hands its write to `Storing` while the event is
    // raised, and a reset afterwards would lose it. Without a reset, `Stored` could answer with
    // the write of an earlier confirmation.
    storing.reset();
    registerAnchorsAction.Raise(calibrated);
    OnRelativePositionsCalculated.Raise();
    // Comes after `RelateToRoot` has run for the new pictures, because that needs the root's node.
    ClearRoot();
    OnCalibrationCompleted.Raise();
    return true;
}

Async<bool> AnchorGroupManager::Stored() const
{
    if (storing)
        return *storing;
    Engine::Completion<bool> kept;
    kept.Resolve(true);
    return kept.Awaitable();
}

TrackedImageRelativeData AnchorGroupManager::RelateToRoot(const QString& id)
{
    const Engine::Pose snapshot = ImageIDPoseSnapshot.value(id);
    const Engine::Pose root{Root()->Position(), Root()->Rotation()};
    // Gives the root in the picture's frame, as `CalculateRelativePositions` does: without
    // rotation, a snapshot at (1, 0, 0) and a root at (4, 0, 0) give (3, 0, 0). The root's
    // mirroring scale does not enter the pose; `SpawnAnchorAsync` sets it afresh.
    const auto [position, rotation] = snapshot.Inverse() * root;
    Log::Info("[DEBUG_CALIBRATION] RELATIVE CALC for '{0}': snapshotPos={1}, snapshotRot={2}, rootPos={3}, rootRot={4} "
              "=> relativePos={5}, relativeRot={6}",
              id, snapshot.position, EulerAnglesOf(snapshot.rotation), root.position, EulerAnglesOf(root.rotation),
              position, EulerAnglesOf(rotation));

    // Keeps the picture from having two poses, of which `RelativePoseOf` would find the older.
    std::erase_if(relativePositions, [&](const auto& pose) { return pose.ID == id; });
    return relativePositions.emplace_back(TrackedImageRelativeData{id, position, rotation});
}

void AnchorGroupManager::DiscardCalibration()
{
    // The snapshots never reached `relativePositions`, so just the new root's pose has to go. This
    // must precede `ForgetCalibration`, which clears the id compared here.
    std::erase_if(relativePositions, [this](const auto& pose) { return pose.ID == unsavedFirstRoot; });
    ForgetCalibration();
    ClearRoot();
    OnCalibrationDiscarded.Raise();
}

void AnchorGroupManager::ForgetCalibration()
{
    ImageIDsToSet.clear();
    ImageIDPoseSnapshot.clear();
    unsavedFirstRoot.clear();
}

} // namespace Tillora
