/*
 * Drives the list pickers through clicks on their rows and checks what they report, how the rows
 * look and whether the sheet closes. Most tests load a sheet with one picker, open it, fill it
 * with Initialize and let frames pass before touching rows; the last one spawns its managers
 * without a sheet. Reports are collected as text in the fixture's list, so their order and number
 * count as well as their content.
 */
#include "SheetFixture.h"
#include "toolkit/pickers/people/PeoplePickers.h"
#include "toolkit/pickers/site/SensorPickers.h"
#include "toolkit/pickers/site/SitePickers.h"
#include "toolkit/pickers/tasks/TaskPickers.h"

namespace Tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template<class Record>
Record Named(const QString& name)
{
    Record record;
    record.Name = name;
    return record;
}

LabelData Label(quint64 id)
{
    // The id doubles as the name, so a reported "all 31" reads as label 3 followed by label 1.
    auto label = Named<LabelData>(QString::number(id));
    label.Id = id;
    label.HexColor = "#124A28";
    return label;
}

class PickerTest : public SheetFixture {
protected:
    /// Loads a sheet with one picker, and opens it.
    template<class Manager>
    Manager& OpenPicker(const QString& type, const QString& settings = {})
    {
        // The settings are pasted as QML inside the picker's braces, so they can set properties of
        // the picker itself. The sheet has to be loaded before the page can be looked up and
        // opened.
        LoadSheet(type + " { id: page; " + settings + " }");
        Open("page");
        return *Get("page")->GetComponent<Manager>();
    }

    template<class Manager>
    void Record(Manager& picker)
    {
        // The pick is tested before its name is read because undoing a selection reports an empty
        // one, heard as "pick none".
        picker.OnDataSelected.Add(&picker,
                                  [this](const auto& pick) { heard << "pick " + (pick ? pick->Name : "none"); });
        picker.OnMultipleDataSelected.Add(&picker, [this](const auto& all) {
            QString names;
            // Names are joined without a separator, in the order received; an empty selection
            // gives "all " with its trailing space.
            for (const auto& record : all)
                names += record.Name;
            heard << "all " + names;
        });
    }

    const std::vector<TaskStatusData> statuses{Named<TaskStatusData>("A"), Named<TaskStatusData>("B")};
};

TEST_F(PickerTest, ASinglePickClosesTheSheetAndUndoingItDoesNot)
{
    auto& picker = OpenPicker<StatusListViewManager>("StatusPicker");
    Record(picker);
    // Three records are proposed to a picker that holds one. "unknown" is not among the statuses
    // and is passed over, so the next, B in row 1, is selected and A is ignored.
    picker.Initialize(statuses, {Named<TaskStatusData>("unknown"), statuses[1], statuses[0]});
    Frames();
    EXPECT_EQ(picker.SelectedData()->Name, "B");
    EXPECT_TRUE(picker.ItemAt(1).Entry().outline);

    picker.ListView()->Click(1);
    EXPECT_FALSE(picker.ItemAt(1).Entry().outline);
    // Passing false selects without a report: the expected list has no "pick B". It also leaves
    // the sheet open.
    picker.SelectItem(statuses[1], false);
    EXPECT_TRUE(StaysOpen());

    picker.ListView()->Click(0);
    // The first click has already started the closing, so the second must not undo the pick;
    // otherwise another "pick none" would follow "pick A".
    picker.ListView()->Click(0); // a double tap
    EXPECT_FALSE(picker.ItemAt(1).Entry().outline);
    EXPECT_FALSE(StaysOpen());
    EXPECT_THAT(heard, ElementsAre("pick none", "all ", "pick A", "all A"));
}

TEST_F(PickerTest, MultipleModeReportsTheSelectionInTheOrderItWasMade)
{
    auto& picker = OpenPicker<LabelsListViewManager>("LabelsPicker");
    Record(picker);
    // Label 9 is not in the list and label 3 is given twice, so the selection starts as just 3.
    // Clicking rows 0 and 1 appends 1 and 2, giving "31" and "312"; clicking row 2 takes 3 out
    // again, leaving "12".
    picker.Initialize({Label(1), Label(2), Label(3)}, {Label(3), Label(9), Label(3)});
    Frames();
    for (const int row : {0, 1, 2})
        picker.ListView()->Click(row);

    EXPECT_THAT(heard, ElementsAre("all 31", "all 312", "all 12"));
    EXPECT_TRUE(picker.ItemAt(0).Entry().toggled);
    EXPECT_FALSE(picker.ItemAt(2).Entry().toggled);
    EXPECT_EQ(picker.ItemAt(0).Entry().background, QColor("#124A28"));
    EXPECT_TRUE(StaysOpen());
}

TEST_F(PickerTest, TheLastFillingWinsAlsoFromAHandlerOrWhileHidden)
{
    auto& picker = OpenPicker<StatusListViewManager>("StatusPicker");
    picker.Initialize(statuses, statuses[0]);
    // No frame passes between the two fillings, so the first one's selection of A must not surface
    // later.
    picker.Initialize(statuses, std::nullopt);
    Frames();
    EXPECT_FALSE(picker.SelectedData());

    // The handler empties the list while the click that raised it is still being handled. The
    // picker must survive that and still close the sheet.
    picker.OnDataSelected.Once(&picker, [&] { picker.Initialize({}, std::nullopt); });
    picker.ListView()->Click(1);
    EXPECT_EQ(picker.Count(), 0);
    EXPECT_FALSE(StaysOpen());

    // The sheet is closed by now, and the selection is read without waiting for a frame.
    picker.Initialize(statuses, statuses[1]);
    EXPECT_EQ(picker.SelectedData()->Name, "B");
}

TEST_F(PickerTest, OnlyTheOwnerPicksMembersAndTheSheetStays)
{
    const std::vector<Member> members{{"1", "", "", "Ada", "Field"}, {"2", "", "", "Bo", "Barn"}};
    Data().currentOrganization->Owner = members[0].ToUser();
    auto& picker = OpenPicker<MemberListViewManager>("MemberPicker");
    picker.OnDataSelected.Add(&picker, [this](const auto& member) { heard << member->FirstName; });

    // The same click on Bo is made in both passes. Without ownership it reports nothing and the
    // row has no delete icon, so a single "Bo" is heard, from the second pass.
    for (const bool isOwner : {false, true}) {
        picker.Initialize(members, std::nullopt, isOwner);
        Frames();
        picker.ListView()->Click(1);
        EXPECT_EQ(picker.ItemAt(1).Entry().deleteIcon, isOwner);
    }
    EXPECT_THAT(heard, ElementsAre("Bo"));
    EXPECT_EQ(picker.ItemAt(0).Entry().text, "Ada Field");
    EXPECT_NE(picker.ItemAt(0).Entry().icon, picker.ItemAt(1).Entry().icon);
    EXPECT_TRUE(StaysOpen());
}

TEST_F(PickerTest, TheAttributePickerAlwaysKeepsOneSelected)
{
    auto reading = Named<DeviceAttribute>("soil");
    reading.Value = Engine::Json::Value::Parse("21.5");
    reading.Metadata.emplace().UnitSymbol = "%";
    auto& picker = OpenPicker<SensorAttributeListViewManager>("SensorAttributePicker",
                                                              "manager.selectionMode: ListViewManager.Multiple");
    Record(picker);
    picker.Initialize({reading, Named<DeviceAttribute>("air")}, reading);
    Frames();
    EXPECT_EQ(picker.ItemAt(0).Entry().detail, "21.5%");
    EXPECT_EQ(picker.ItemAt(1).Entry().detail, "");

    // Soil is already selected, and clicking it neither clears it nor reports anything. Clicking
    // air then replaces it, although the settings ask for multiple mode; keeping both would be
    // heard as "all soilair".
    picker.ListView()->Click(0);
    EXPECT_THAT(heard, IsEmpty());
    picker.ListView()->Click(1);
    EXPECT_THAT(heard, ElementsAre("pick air", "all air"));
}

TEST_F(PickerTest, EachPickerKnowsItsRecordsInItsOwnWay)
{
    const auto levels = PriorityUtility::GetAllPriorityLevelData();
    // Equal in content to levels[1] but a different object. The single picker does not recognise
    // it and selects nothing, while the filter does and hands back the list's own instance.
    const auto copy = std::make_shared<PriorityLevelData1>(*levels[1]);
    auto* single = Spawn<PriorityListViewManager>();
    auto* filter = Spawn<PriorityMultipleListViewManager>();
    single->Initialize(levels, copy);
    filter->Initialize(levels, copy);

    // Neither space is in the store, so neither has a provider.
    const std::vector groups{std::make_shared<AnchorsGroup>(), SharedAnchorsGroup(), std::make_shared<AnchorsGroup>()};
    auto* spaces = Spawn<AnchorGropuListViewManager>();
    // Of the three entries, the middle one is not listed, which leaves a count of two. The
    // selection must be the third group itself, not the first, which was made the same way.
    spaces->Initialize(groups, groups[2]);
    Frames();

    EXPECT_EQ(single->SelectedData(), nullptr);
    EXPECT_EQ(filter->SelectedData(), levels[1]);
    EXPECT_EQ(spaces->SelectedData(), groups[2]);
    EXPECT_EQ(spaces->Count(), 2);
}

} // namespace
} // namespace Tillora
