/*
 * Builds made-up records and hands them to the pickers found below the node. OnWake calls Feed
 * once for each picker type; Feed hooks up the opening of the picker, which fills it, and the
 * picking, which updates lastPick. The two handlers share a selection that lives as long as they
 * do, so a picker reopens with what was picked in it before.
 */
#include "devpages/gallery/sheets/PickerSamples.h"

#include "toolkit/pickers/people/PeoplePickers.h"
#include "toolkit/pickers/site/SensorPickers.h"
#include "toolkit/pickers/site/SitePickers.h"
#include "toolkit/pickers/tasks/TaskPickers.h"

namespace Tillora {
namespace {

DeviceAttribute Reading(const QString& name, QByteArrayView value, const QString& unit)
{
    // The value is given as JSON text, so "21.5" becomes the number 21.5 and not a string.
    return {name, "Number", Engine::Json::Value::Parse(value), DeviceMetadata{.UnitSymbol = unit}};
}

SharedDevice Sensor(const QString& name, std::vector<DeviceAttribute> attributes)
{
    // The name doubles as the id, so samples that must be told apart need different names.
    return std::make_shared<DeviceData>(DeviceData{.Id = name, .Name = name, .Attributes = std::move(attributes)});
}

SharedAnchorsGroup Space(const QString& name)
{
    auto group = std::make_shared<AnchorsGroup>();
    group->Name = name;
    return group;
}

std::vector<ProjectData> ManyFacilities()
{
    std::vector<ProjectData> facilities;
    for (int number = 1; number <= 2000; ++number)
        facilities.push_back({.Id = QString::number(number), .Name = Format("Greenhouse {0}", number)});
    return facilities;
}

// For a Member this overload is preferred to the template below, so people are listed by first
// name alone: "Ada", not "Ada Meadows".
QString NameOf(const Member& member)
{
    return member.FirstName;
}

template<class Record>
QString NameOf(const Record& record)
{
    // Shared records, such as devices and anchor groups, are read through the pointer, plain ones
    // directly. The branch that does not apply is discarded at compile time and need not compile
    // for that type.
    if constexpr (requires { record->Name; })
        return record->Name;
    else
        return record.Name;
}

} // namespace

template<class Manager, class... Extra>
Manager* PickerSamples::Feed(typename Manager::List records, Extra... extra)
{
    using List = typename Manager::List;
    // The node must have a Manager below it, as the result is used right away.
    auto* picker = GetComponentInChildren<Manager>();
    // Held by a shared pointer because both handlers outlive this call and must see the same list.
    // It starts empty.
    const auto selection = std::make_shared<List>();
    // Copies the records and the extra arguments into the handler, which needs them again at later
    // openings.
    picker->OnListViewOpened.Add(this, [=] { picker->Initialize(records, *selection, extra...); });
    picker->OnMultipleDataSelected.Add(this, [this, selection](const List& picked) {
        *selection = picked;
        QStringList names;
        for (const auto& record : picked)
            names.append(NameOf(record));
        // Picking Ada and Bruno gives "Picked: Ada, Bruno"; confirming an empty choice gives
        // "Picked: nothing".
        Set(lastPick, "Picked: " + (names.isEmpty() ? "nothing" : names.join(", ")));
    });
    return picker;
}

void PickerSamples::OnWake()
{
    const std::vector<Member> members{{.Id = "1", .FirstName = "Ada", .LastName = "Meadows"},
                                      {.Id = "2", .FirstName = "Bruno", .LastName = "Acker"},
                                      {.Id = "3", .FirstName = "Chiara", .LastName = "Campi"}};
    const auto temperature = Reading("Temperature", "21.5", "°C");
    const auto moisture = Reading("SoilMoisture", "38", "%");

    Feed<StatusListViewManager>({{.Name = "To Do"}, {.Name = "In Progress"}, {.Name = "Done"}});
    Feed<LabelsListViewManager>({{.Id = 1, .Name = "Irrigation", .HexColor = "#1A3478"},
                                 {.Id = 2, .Name = "Pests", .HexColor = "#511111"},
                                 {.Id = 3, .Name = "Harvest", .HexColor = "#124A28"}});
    Feed<PriorityListViewManager>(PriorityUtility::GetAllPriorityLevelData());
    Feed<PriorityMultipleListViewManager>(PriorityUtility::GetAllPriorityLevelData());
    Feed<AssigneeListViewManager>(members);
    // The extra true is passed on as the third argument of this picker's Initialize.
    Feed<MemberListViewManager>(members, true);
    Feed<FacilityListViewManager>(ManyFacilities());
    Feed<SensorAttributeListViewManager>({temperature, moisture});
    Feed<SensorCompareListViewManager>(
        {Sensor("North bed", {temperature}), Sensor("South bed", {moisture}), Sensor("Spare", {})});

    auto* spaces = Feed<AnchorGropuListViewManager>({Space("Seedling bay"), Space("Pump room"), Space("Store")});
    // Added after the handler from Feed and relies on running after it, because the items exist
    // once Initialize has filled the list. Item 1, the pump room, is left as Initialize made it,
    // while item 2 gets an empty list.
    spaces->OnListViewOpened.Add(this, [spaces] {
        spaces->ItemAt(0).Initialize("Seedling bay", {"Field Inspection", "Sensor Placement"});
        spaces->ItemAt(2).Initialize("Store", {});
    });
}

} // namespace Tillora
