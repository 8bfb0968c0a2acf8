/*
 * Plays an XR provider from a Site in memory: solid parts become planes and depth, while pictures
 * are searched for in rendered frames. MoveTo and SetSite end in SearchChanged, which drops the
 * cached depth and starts a search unless one is under way. The search works on a worker with its
 * own SiteSensor, so site and pose may change meanwhile; viewChanged then sends the loop round
 * again.
 */
#include "engine/xr/site/SimulatedSite.h"

#include "engine/runtime/Worker.h"

#include <QScopeGuard>

namespace Engine {

namespace {

constexpr float BodyRadius = 0.25f;
constexpr float StepHeight = 0.3f;
constexpr float MaxPitch = 85;

/// A box's top and its four sides.
void AddFaces(const Bounds& box, std::vector<XrPlane>& planes)
{
    for (const QVector3D normal : {Axis::Up, Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
        const QQuaternion rotation = normal == Axis::Up ? QQuaternion() : LookRotation(Axis::Up, normal);
        // Brings the box's size into the face's frame, where Y is the normal. A box of 2 by 3 by
        // 0.5 gets a right face of 0.5 by 3.
        const QVector3D size = rotation.conjugated() * box.Size();
        planes.push_back({{box.center + normal * box.extents, rotation}, {std::abs(size.x()), std::abs(size.z())}});
    }
}

} // namespace

void SimulatedSite::SetSite(Site value)
{
    site = std::make_shared<Site>(std::move(value));
    std::vector<XrPlane> faces;
    for (const SitePart& part : site->parts) {
        if (part.solid)
            AddFaces(part.bounds, faces);
    }
    SetPlanes(std::move(faces));
    SearchChanged();
}

void SimulatedSite::MoveTo(const Pose& pose)
{
    depth = nullptr;
    SetCameraPose(pose);
    SearchChanged();
}

void SimulatedSite::Walk(const QVector3D& step)
{
    // In short strides, so that a long step cannot pass through a wall.
    const int strides = int(step.length() / BodyRadius) + 1;
    Pose pose = CameraPose();
    for (int stride = 0; stride < strides; ++stride) {
        // A step of 1 m makes 5 strides of 0.2 m. X and Z are tried separately, so when one is
        // blocked the other still slides along the wall. A walker who already stands inside a part
        // may move anyway, or they would be stuck.
        for (const QVector3D axis : {Axis::Right, Axis::Forward}) {
            if (const QVector3D next = pose.position + step * axis / strides; IsFree(next) || !IsFree(pose.position))
                pose.position = next;
        }
    }
    MoveTo(pose);
}

void SimulatedSite::Turn(float yaw, float pitch)
{
    const QVector3D angles = CameraPose().rotation.toEulerAngles();
    MoveTo({CameraPose().position, Euler(std::clamp(angles.x() + pitch, -MaxPitch, MaxPitch), angles.y() + yaw, 0)});
}

bool SimulatedSite::IsFree(const QVector3D& eyes) const
{
    // The body reaches from StepHeight above y = 0 up to the eyes, so a part with its top at 0.3
    // is stepped over. A wall with an extent of 0.1 keeps the eyes 0.35 from its centre.
    return std::ranges::none_of(site->parts, [&](const SitePart& part) {
        const Bounds& box = part.bounds;
        return part.solid && box.Max().y() > StepHeight && box.Min().y() < eyes.y()
            && std::abs(eyes.x() - box.center.x()) < box.extents.x() + BodyRadius
            && std::abs(eyes.z() - box.center.z()) < box.extents.z() + BodyRadius;
    });
}

std::shared_ptr<const XrDepthImage> SimulatedSite::DepthImage()
{
    if (!depth)
        depth = std::make_shared<XrDepthImage>(Sensor().MeasureDepth());
    return depth;
}

void SimulatedSite::Started()
{
    Reset();
    SetState(XrSessionState::SessionTracking);
}

void SimulatedSite::SearchChanged()
{
    depth = nullptr;
    viewChanged = true;
    if (!searching)
        Search();
}

Async<> SimulatedSite::Search()
{
    const Ref self(this);
    searching = true;
    const auto done = qScopeGuard([self] {
        if (self)
            self->searching = false;
    });

    // Nothing here moves by itself, so a view is searched once.
    while (self && AreSightingsWanted() && std::exchange(viewChanged, false)) {
        const SiteSensor sensor = Sensor();
        const XrImageLibraryPtr searched = Library();
        const auto found = co_await RunOnWorker(
            [sensor, find = searched->GetFinder()] { return find(sensor.Photograph(), sensor.fieldOfView); });
        // Results for a library that was swapped during the wait are dropped. A mere move keeps
        // them, as they are placed with the pose that the frame was taken from.
        if (!self || !AreSightingsWanted() || Library() != searched)
            continue;

        std::vector<XrSighting> sightings;
        for (const auto& each : found) {
            sightings.push_back({each.name, sensor.pose * Pose{each.position, each.rotation},
                                 each.poseIsGood ? XrTrackingState::Tracking : XrTrackingState::Limited});
        }
        OnPicturesSeen.Raise(sightings);
    }
}

} // namespace Engine
