// Any text either fails with a Json::Error or gives records that can be used, written and read again.

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "records/devices/DeviceOperations.h"
#include "records/facilities/IfcData.h"
#include "records/organizations/OrganizationRelatedData.h"
#include "records/people/UserData.h"
#include "records/scene/SceneOperations.h"
#include "records/tasks/AttachmentOperations.h"
#include "records/tasks/TaskOperations.h"

using namespace Tillora;
namespace Json = Engine::Json;

namespace {

// Turns only a Json::Error into an empty result; any other exception passes through and ends the
// run.
template<class Record>
std::optional<Record> TryRead(QByteArrayView text)
{
    try {
        return Json::Read<Record>(text);
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}

// The second read calls Json::Read and not TryRead, because an error there means that the record
// does not survive its own output.
template<class Record>
void ReadAndWrite(QByteArrayView text)
{
    if (const auto record = TryRead<Record>(text)) {
        try {
            Json::Read<Record>(Json::Write(*record));
        } catch (const Json::ParseError& error) { // the lists that writing adds can pass the depth limit
            // Only the refusal for depth is forgiven, and it is known by its message alone, so a
            // change of that wording would make this throw.
            if (!error.message.contains("too deep"))
                throw;
        }
    }
}

// The results are dropped; the calls only have to cope with whatever the text held.
void UseDevices(const DeviceList& devices)
{
    for (const auto& device : devices) {
        device->DisplayName();
        device->MeasurementCategory();
        device->HasPosition();
        for (const auto& attribute : device->Attributes)
            attribute.GetDisplayName();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Runs once before the first input and drops log messages for the whole run.
    Engine::Log::SetSink([](Engine::Log::Level, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A view of the fuzzer's own buffer, which has no closing zero, so the readers must keep to
    // its size.
    const QByteArrayView text(data, qsizetype(size));
    ReadAndWrite<TaskDetailsPageResponseData>(text);
    ReadAndWrite<CreateAttachmentWithPolicyResponseData>(text);
    ReadAndWrite<UserInfoKeyCloakData>(text);
    ReadAndWrite<IfcBuildingResponse>(text);
    TryRead<OrganizationRelatedResponseData>(text);
    // A refused text falls back to a default response. That temporary lives until the call
    // returns, so the reference to its list stays valid.
    UseDevices(TryRead<DevicesResponseData>(text).value_or(DevicesResponseData()).Devices);
    if (const auto scene = TryRead<RetrieveSceneResponseData>(text)) {
        for (const auto& object : scene->SceneObjects.Items)
            object->GetTransformMatrix();
    }
    return 0;
}
