/*
 * Describes the manager's state for the standalone screen, as rich text, as lists of pictures and
 * as a check of the setup. The texts and lists are made afresh from `trackedImages`,
 * `relativePositions` and `localTrackedImages` at each call, and nothing here changes the manager.
 * `SectionImages` decides which pictures count as calibrated, and the text of unset pictures
 * relies on it through `GetUncalibratedImagesSet`.
 */
#include "features/ar/tracking/AnchorGroupManager.h"

namespace Tillora {

namespace {

QString PoseLine(const QString& id, const QVector3D& position, const QQuaternion& rotation)
{
    // The id is escaped because the texts are markup: "a<b" would otherwise open a tag.
    return Format("Image: {} Pos: {} Rot: {}", id.toHtmlEscaped(), position, Engine::EulerAnglesOf(rotation));
}

QString Joined(const QStringList& lines, const QString& whenEmpty)
{
    return lines.isEmpty() ? whenEmpty : lines.join('\n');
}

} // namespace

QString AnchorGroupManager::GetTrackedImagesText() const
{
    QStringList lines;
    for (const auto& [id, node] : trackedImages) {
        // An entry can outlive its node; it is then left out, and if no other remains the text
        // says "None".
        if (node)
            lines.append(PoseLine(id, node->Position(), node->Rotation()));
    }
    return Joined(lines, "<i>None</i>");
}

QString AnchorGroupManager::GetRelativePositionsText() const
{
    QStringList lines;
    for (const auto& [id, position, rotation] : relativePositions)
        lines.append(PoseLine(id, position, rotation));
    return Joined(lines, "<i>None</i>");
}

QString AnchorGroupManager::GetUnsetImagesText() const
{
    // Told apart from the case below, where there are pictures but none in the section lacks a
    // pose.
    if (localTrackedImages.empty())
        return "<i>No images in library</i>";
    QStringList names;
    for (const LocalTrackedImage& image : GetUncalibratedImagesSet())
        names.append(image.name.toHtmlEscaped());
    return Joined(names, "<i>All Images Calibrated</i>");
}

std::vector<LocalTrackedImage> AnchorGroupManager::SectionImages(bool calibrated) const
{
    auto images = localTrackedImages;
    std::erase_if(images, [&](const LocalTrackedImage& image) {
        // A picture outside the section is in neither list. Inside it, one without a pose stays
        // for `calibrated` false and is removed for true.
        return !IsInSection(image.name) || bool(RelativePoseOf(image.name)) != calibrated;
    });
    return images;
}

// Goes through the whole setup before answering, so one call logs all that is amiss. Just the two
// references decide the result: a manager without pictures, or with
// `SetImageTrackerIfUninitialized` off, gets a warning and still counts as ready.
bool AnchorGroupManager::IsReadyForStandaloneMode() const
{
    if (!imageTracker)
        Log::Error("AnchorGroupManager: ImageTracker reference is not set!");
    if (!anchorManager)
        Log::Error("AnchorGroupManager: ARAnchorManager reference is not set!");
    if (!SetImageTrackerIfUninitialized) {
        Log::Warning(
            "AnchorGroupManager: SetImageTrackerIfUninitialized is false - for standalone mode, this should be "
            "enabled");
    }
    if (localTrackedImages.empty()) {
        Log::Warning("AnchorGroupManager: No local tracked images assigned - for standalone mode, images should be set "
                     "in the inspector");
    } else {
        Log::Info("AnchorGroupManager: {0} local tracked images configured", localTrackedImages.size());
    }
    return imageTracker && anchorManager;
}

} // namespace Tillora
