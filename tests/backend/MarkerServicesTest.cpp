/*
 * Checks how sensors and findings are placed, moved and taken away through their marker services,
 * against a sandbox that stands in for the backend. Faults are queued by operation name and each
 * is used up by one request, so their number and order must match the calls that follow. The tests
 * then look at three things: the answer of the service, the records it changed, and the requests
 * the sandbox kept. Organization data is loaded before each test body runs.
 */
#include "backend/markers/InspectionMarkerService.h"
#include "backend/markers/MarkerPose.h"
#include "backend/markers/SensorMarkerService.h"
#include "backend/requests/DeviceRequests.h"
#include "backend/requests/OrganizationRequests.h"
#include "support/BackendTest.h"

using namespace Tillora;
using Testing::Sandbox;

namespace {

const QString Greenhouse = Sandbox::SeedId(3, 1);
const QString NorthField = Sandbox::SeedId(3, 3);
const QString MainHall = Sandbox::SeedId(4, 1);
const QQuaternion Turned = QQuaternion::fromEulerAngles(10, 70, 0);

class MarkerServicesTest : public Testing::BackendTest {
protected:
    MarkerServicesTest() { Data().OrganizationRelatedData = Fetch(OrganizationRequests().OrganizationRelatedData({})); }

    static QStringList Titles(const std::vector<MarkerLoadResult>& markers)
    {
        QStringList titles;
        for (const auto& marker : markers)
            titles.append(marker.TaskTitle);
        titles.sort();
        return titles;
    }

    const SensorMarkerService sensors{};
    const InspectionMarkerService findings{};
};

TEST_F(MarkerServicesTest, FindsThePlacedSensorsOfAFacility)
{
    const DeviceList devices = Fetch(DeviceRequests().GetDevices({}, Greenhouse)).Devices;
    // The devices are those of the greenhouse, yet for a facility without spaces the fetch
    // succeeds without sending a request.
    EXPECT_TRUE(Await(sensors.FetchDevicePositionsAsync(NorthField, devices)).IsSuccess) << "it has no spaces";
    EXPECT_TRUE(sandbox.Requests("RetrieveSceneObjects").empty());

    // Whether a sensor has a place is not known after a failure, nor after an answer without a list.
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .error = "No"});
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .body = R"({"data":{"sceneObjects":null}})"});
    // Two calls use up the two faults, so the fetches after them get the sandbox's real answer.
    for (int failure = 0; failure < 2; ++failure)
        EXPECT_FALSE(Await(sensors.FetchDevicePositionsAsync(Greenhouse, devices)).IsSuccess);

    // A second fetch replaces what the first left.
    for (int fetch = 0; fetch < 2; ++fetch)
        EXPECT_TRUE(Await(sensors.FetchDevicePositionsAsync(Greenhouse, devices)).IsSuccess);
    QStringList placed;
    for (const auto& device : devices) {
        if (device->HasPosition())
            placed.append(device->Name);
        // Two fetches that added instead of replacing would leave two objects here.
        EXPECT_LE(device->SceneObjects.size(), 1u) << device->Name.toStdString();
    }
    EXPECT_THAT(placed, testing::UnorderedElementsAre("Climate North", "Bench 3 Soil Probe"));
}

TEST_F(MarkerServicesTest, PlacesMovesAndRemovesASensor)
{
    const auto device = std::make_shared<DeviceData>(DeviceData{.Id = Sandbox::SeedId(6, 2)});
    // Gives no value on failure, an empty id when the sensor has no place, and otherwise the id of
    // its scene object.
    const auto refresh = [&] { return Await(sensors.RefreshDeviceSceneObjectIdAsync(Greenhouse, device)); };
    sandbox.AddFault({.operation = "SetDevicePosition", .body = R"({"data":{"setDevicePosition":false}})"});
    EXPECT_FALSE(Await(sensors.SetDevicePositionAsync(device->Id, Greenhouse, MainHall, {1, 2, 3}, {})));
    EXPECT_TRUE(Await(sensors.SetDevicePositionAsync(device->Id, Greenhouse, MainHall, {1, 2, 3}, {})));
    // Index 1 is the second request, since the refused one was recorded too. The matrix goes out
    // row by row, so the position 1, 2, 3 ends the first three rows, at indexes 3, 7 and 11.
    // Dropping ".0" makes 1.0 and 1 compare alike.
    EXPECT_EQ(sandbox.Requests("SetDevicePosition")
                  .at(1)
                  .variables["position"]
                  .Serialize(Engine::Json::Layout::Compact)
                  .replace(".0", ""),
              R"({"data":[1,0,0,1,0,1,0,2,0,0,1,3,0,0,0,1],"orientation":"row_first"})");

    // Gives the local record a place, which the dropped answer below must not wipe.
    sensors.UpdateLocalDevicePosition(device, MainHall, {1, 2, 3}, {});
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .drop = true});
    EXPECT_FALSE(refresh());
    EXPECT_TRUE(device->HasPosition());

    const QString place = refresh().value();
    EXPECT_TRUE(Await(sensors.UpdateDevicePositionAsync(device->Id, Greenhouse, place, {4, 5, 6}, Turned)));
    // The id is the same after the move, so the sensor was moved and not placed a second time.
    EXPECT_EQ(refresh(), place);
    ASSERT_EQ(device->SceneObjects.size(), 1u);
    EXPECT_EQ(device->SceneObjects[0]->transform.value().data, MarkerPose::ToMatrix({4, 5, 6}, Turned).data);

    EXPECT_TRUE(Await(sensors.UnsetDevicePositionAsync(device->Id, Greenhouse, place)));
    // An optional without a value would not equal an empty string, so this also shows that the
    // refresh succeeded.
    EXPECT_EQ(refresh(), QString()) << "the backend keeps no position";
    EXPECT_FALSE(device->HasPosition());
}

TEST_F(MarkerServicesTest, LoadsMovesAndArchivesFindings)
{
    const auto aphids = [&] {
        return Await(findings.FetchMarkersForProjectAsync(Greenhouse, QSet<QString>{"101", "102"}))
            .ResponseData.value();
    };
    ASSERT_EQ(Titles(aphids()), QStringList{"Aphids on bench 2"});

    EXPECT_TRUE(Await(findings.UpdateTaskPositionAsync(102, aphids()[0].SceneObjectId, {1, 2, 3}, Turned)).IsSuccess);
    // What is kept for a failed load has the move at once.
    sandbox.AddFault({.operation = "RetrieveTasks", .error = "No"});
    const auto kept = Await(findings.FetchMarkersForProjectAsync(Greenhouse, QSet<QString>{"102"}));
    ASSERT_FALSE(kept.IsSuccess);
    ASSERT_EQ(kept.ResponseData->size(), 1u);
    EXPECT_EQ(kept.ResponseData->at(0).LocalPosition, QVector3D(1, 2, 3));

    const MarkerLoadResult moved = aphids().at(0);
    EXPECT_EQ(moved.LocalPosition, QVector3D(1, 2, 3));
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1.
    EXPECT_NEAR(std::abs(QQuaternion::dotProduct(moved.LocalRotation, Turned)), 1, 1e-5);
    EXPECT_EQ(moved.LocalizationProviderID, MainHall);

    EXPECT_TRUE(Await(findings.DeleteTaskAsync(102)).IsSuccess);
    EXPECT_EQ(sandbox.Requests("DeleteTask").at(0).Variable("softDelete"), "true");
    EXPECT_TRUE(aphids().empty());
}

TEST_F(MarkerServicesTest, FallsBackOnTheCachedTasksOfThatFacilityOnly)
{
    const auto markers = [&](const QString& facility) { return Await(findings.FetchMarkersForProjectAsync(facility)); };
    const QStringList fetched = Titles(markers(Greenhouse).ResponseData.value());
    EXPECT_EQ(fetched.size(), 2);

    // The answer still tells the failure, since the cache may lack some.
    sandbox.AddFault({.operation = "RetrieveTasks", .body = R"({"data":{"tasks":null}})"});
    sandbox.AddFault({.operation = "RetrieveTasks", .drop = true});
    const auto fallen = markers(Greenhouse);
    EXPECT_FALSE(fallen.IsSuccess);
    EXPECT_EQ(Titles(fallen.ResponseData.value()), fetched);
    // The cache now holds tasks of the greenhouse, and none of them may show up here.
    const auto none = markers(NorthField);
    EXPECT_FALSE(none.IsSuccess);
    EXPECT_TRUE(none.ResponseData.value().empty());
}

TEST_F(MarkerServicesTest, ATaskTakesItsFirstUsablePlace)
{
    // This id is 2^64 - 59, so passing it through a signed 64-bit number would print -59.
    TaskData task{.Id = 18446744073709551557u};
    // A 4 by 4 matrix needs 16 values, so the first object, with 15, is skipped. Of the two whole
    // ones the earlier wins, which has the id 2.
    for (const int values : {15, 16, 16}) {
        const auto& object = task.SceneObjects.emplace_back(std::make_shared<SceneObjectData>());
        object->id = QString::number(task.SceneObjects.size());
        object->transform = MarkerPose::ToMatrix({}, {});
        object->transform->data.resize(values);
    }

    const auto markers = findings.ConvertTasksToMarkerResults({task});
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].SceneObjectId, "2");
    EXPECT_EQ(markers[0].LinkedTaskId, "18446744073709551557");
    // An empty set lets no task through, while the call without a set above keeps the task.
    EXPECT_TRUE(findings.ConvertTasksToMarkerResults({task}, QSet<QString>()).empty());
}

} // namespace
