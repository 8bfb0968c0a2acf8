#pragma once

#include "engine/scene3d/view/SceneView.h"
#include "engine/xr/XrManager.h"
#include "engine/xr/site/SimulatedSite.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "features/ar/scan/ScannerDispatcher.h"
#include "journeys/support/Journey.h"
#include "records/placement/CoordinateConverter.h"
#include "session/SceneHandler.h"

#include <boost/json/value.hpp>

namespace Testing {

/// A journey through the simulated site. Pictures are numbered, and points are given, as in the sandbox's README:
/// in the greenhouse model's frame.
class ARJourney : public Journey {
public:
    static QString Picture(int number) { return Sandbox::SeedId(5, number); }
    /// Where a point of the greenhouse is in the app's world, and back.
    static QVector3D InWorld(const QVector3D& point)
    {
        return Tillora::CoordinateConverter::ThreeJsPositionToLeftHanded(point);
    }

    /// Switches to the AR scene, raises `joined` as a facility's page would, and waits until it can scan.
    void EnterAR(const Engine::Event<>* joined = nullptr)
    {
        const auto switching = Tillora::SwitchTo(Tillora::SceneName::ARScene);
        WaitUntil("the AR scene", [&] { return switching.IsDone(); });
        if (joined)
            joined->Raise();
        WaitForAR();
    }

    void LeaveAR()
    {
        const auto switching = Tillora::SwitchTo(Tillora::SceneName::OrganizationScene);
        WaitUntil("the AR scene to go", [&] { return switching.IsDone(); });
    }

    /// Until the scene is set up, also anew after a calibration.
    void WaitForAR()
    {
        WaitUntil("AR to be ready", [] {
            const auto* initializer = Find<Tillora::ARComponentInitializer>();
            return initializer && initializer->IsARSystemReady() && !initializer->IsInitializing();
        });
    }

    Engine::SimulatedSite& Site()
    {
        WaitUntil("the simulated site",
                  [] { return Engine::XrManager::State() == Engine::XrSessionState::SessionTracking; });
        return *Engine::XrManager::Active<Engine::SimulatedSite>();
    }

    /// Puts `target` in the middle of the screen.
    void LookAt(const QVector3D& target, const QVector3D& from)
    {
        Site().MoveTo({InWorld(from), Engine::LookRotation(InWorld(target) - InWorld(from))});
    }

    /// A little to one side of it, as a person would stand. A scan that is running then finds it.
    void WalkTo(const QString& name, float distance = 1)
    {
        // The site hangs the pictures of the organization's run once it is complete, as after a switch.
        const auto hung = [&] {
            const auto& pictures = Site().GetSite().pictures;
            const auto picture = std::ranges::find(pictures, name, &Engine::SitePicture::name);
            return picture == pictures.end() ? std::nullopt : std::optional(picture->pose);
        };
        WaitUntil("picture " + name + " in the site", [&] { return hung().has_value(); });
        const Engine::Pose pose = *hung();
        LookAt(InWorld(pose.position), InWorld(pose * (QVector3D(0.2f, 1, 0.1f) * distance)));
    }

    void WalkTo(int picture, float distance = 1) { WalkTo(Picture(picture), distance); }

    /// Walks to the picture, taps the scan button unless a scan is running, and waits until it has been recognised.
    void Scan(int picture)
    {
        const bool scanning = Find<Tillora::ImageTrackingUIController>()->IsScanFrameShown();
        const auto recognised = std::make_shared<QString>();
        auto* tracker = Find<Tillora::ConfigurableImageTracker>();
        tracker->OnImageTracked.Once(tracker, [recognised](const auto& result) { *recognised = result.ImageName; });
        WalkTo(picture);
        if (!scanning)
            Tap("Scan");
        WaitUntil("picture " + QString::number(picture), [&] { return *recognised == Picture(picture); });
    }

    /// Where that point of the greenhouse shows in the window.
    static QPointF WhereShown(const QVector3D& point)
    {
        const auto* camera = Engine::Camera::FindWithTag("ARCamera");
        const QVector3D onScreen = camera->WorldToScreenPoint(InWorld(point));
        return camera->View()->mapToScene(camera->View()->ToItem(onScreen.toVector2D()));
    }

    /// Taps the screen where that point of the greenhouse shows.
    void TapPoint(const QVector3D& point) { TapAt(WhereShown(point).toPoint()); }

    /// From the greenhouse's dashboard, as a user goes, into AR to place this sensor in Main Hall.
    void OpenSensorInAR(const QString& sensor, bool signIn = true)
    {
        if (signIn)
            StartSignedIn();
        Tap("Tomato Greenhouse");
        See("Facility name");
        WaitUntilLoaded();
        Tap("Main Hall");
        Tap("Sensor Placement");
        ScrollTo(sensor);
        Tap(sensor);
        WaitForAR();
    }

    /// Where the backend keeps the sensor now, in the greenhouse's frame; none when it has no position.
    std::optional<QVector3D> StoredSensorPosition(int sensor) const
    {
        const Engine::Json::Value state = sandbox.State();
        for (const auto& object : state["sceneObjects"].Tree().as_array()) {
            const auto& fields = object.as_object();
            const auto* source = fields.if_contains("sourceID");
            if (!source || !source->is_string() || source->as_string() != Sandbox::SeedId(6, sensor).toStdString())
                continue;
            const auto& data = fields.at("transform").at("data").as_array();
            return QVector3D(float(data[3].to_number<double>()), float(data[7].to_number<double>()),
                             float(data[11].to_number<double>()));
        }
        return std::nullopt;
    }

    void LookDownAt(const QVector3D& spot) { LookAt(spot, spot + QVector3D(0.3f, 1.6f, 1.8f)); }

    /// Looks down at a point of the floor, from a person's height a step away.
    void AimAt(const QVector3D& floorPoint) { LookAt(floorPoint, floorPoint + QVector3D(0.3f, 1.4f, 1.2f)); }
    /// Moves the finding whose panel is open to that point of the floor, and confirms.
    void MoveFindingTo(const QVector3D& floorPoint)
    {
        Tap("Move");
        AimAt(floorPoint);
        Tap("Confirm");
    }

    /// Places a finding's marker on the floor there.
    void PlaceMarkerAt(const QVector3D& floorPoint)
    {
        AimAt(floorPoint);
        Tap("Place");
        WaitUntil("the surface", [] { return Find<Tillora::InspectionMarkerManager>()->HasValidPlacementLocation(); });
        Tap("Confirm");
    }

    /// And waits for the finding panel.
    void PlaceFindingAt(const QVector3D& floorPoint)
    {
        PlaceMarkerAt(floorPoint);
        See("New finding");
    }

    /// Where in the greenhouse a point of the section lies, according to the root that the last scan has placed.
    QVector3D ThroughRoot(const QVector3D& sectionPoint)
    {
        WaitUntil("the section's root", [] { return Find<Tillora::AnchorGroupManager>()->IsRootAnchorSet(); });
        return InWorld(Find<Tillora::AnchorGroupManager>()->Root()->TransformPoint(sectionPoint));
    }
};

} // namespace Testing
