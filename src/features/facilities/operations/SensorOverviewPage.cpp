/*
 * Lists the current project's devices as cards that show whether each one has a position. Setup
 * has the positions fetched for the devices before it builds the cards, since a card reads its
 * placed state once, in its own Setup. A click hands the device to AR, by an event if that scene
 * is open and by a scene switch if not.
 */
#include "features/facilities/operations/SensorOverviewPage.h"

#include "backend/markers/SensorMarkerService.h"
#include "core/DataManager.h"
#include "features/facilities/operations/EnterAR.h"

namespace Tillora {

namespace {

constexpr auto Tag = "[SensorOverviewPage]";

} // namespace

void SensorOverviewCard::Setup(const std::shared_ptr<DeviceData>& device)
{
    deviceData = device;
    const QString name = device->DisplayName();
    const QString category = device->MeasurementCategory();
    Set(sensorNameText, name.isEmpty() ? "Unknown Sensor" : name);
    Set(sensorCategoryText, category.isEmpty() ? device->Type : category);
    Set(placed, device->HasPosition());
}

Async<> SensorOverviewPage::Setup(QString facility)
{
    const int load = BeginLoad(facility, "Sensor Placement", "The sensor positions could not be loaded.");
    // The list is held locally across the wait, so the cards show the devices whose positions were
    // requested.
    const DeviceList devices = Data().CurrentProjectDevices;
    // Starts as a success, so that with no devices or no facility id the request is skipped and
    // the check below still passes.
    GraphQLOutcome positions{.IsSuccess = true};
    if (!devices.empty() && !facility.isEmpty())
        positions = co_await SensorMarkerService::FetchDevicePositionsAsync(facility, devices);
    // Without their positions, every sensor would read as not placed, and be offered for placing anew.
    if (!FinishLoad(load) || !Fetched(positions, load, "[SensorOverviewPage] Failed to fetch sensor positions: "))
        co_return;

    if (devices.empty())
        cardContainer->ShowEmptyState("No Sensors Found", "No sensors are assigned to this project.");
    for (const auto& device : devices) {
        auto* card = cardContainer->Add<SensorOverviewCard>();
        card->Setup(device);
        card->OnCardClicked.Add(this, &SensorOverviewPage::HandleSensorCardClicked);
    }
}

void SensorOverviewPage::HandleSensorCardClicked(const std::shared_ptr<DeviceData>& device) const
{
    // Stored before either path, as the event that follows a scene switch carries no device.
    Data().SelectedSensorDevice = device;
    if (Data().CurrentScene == SceneName::ARScene) {
        Log::Info("{0} Already in AR — firing SensorSelectedInAR for device {1}", Tag, device->Id);
        Bus().AREvents.SensorSelectedInAR.Raise(device);
    } else if (ChooseFirstSpace(Tag, "No space anchor groups available.")) {
        Log::Info("{0} Opening AR for sensor {1} ({2})", Tag, device->Id, device->DisplayName());
        ProcessOperationSelectionAsync(&AREvents::UserJoinedARForSensorPlacement);
    }
}

} // namespace Tillora
