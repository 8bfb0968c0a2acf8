/*
 * Checks how the model tree lists, selects, tints and hides nodes. Each test starts from the same
 * small model: a project with a door and a wall that holds a pane, next to a layers branch. The
 * tests act through row views, the tree's own calls or the group sheet. They then compare the
 * listed names, the nodes' active flags and their materials, so a row and the node behind it are
 * checked against each other.
 */
#include "features/viewer/ViewerTest.h"

#include "features/viewer/bim/IfcTypeGroupManager.h"

using namespace Tillora;
using testing::ElementsAre;

namespace {

class Tree : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // Project and Layers lie three levels below the root, and the builds pass 3 to make them
        // the first rows. A node put directly under the root, such as Probe, is above that level
        // and is listed only when handed over as a sensor or an anchor.
        auto* asset = root->CreateChild<Transform>("Model")->CreateChild<Transform>("Asset");
        Box(asset->CreateChild<Transform>("Layers"), "Pipe");
        project = asset->CreateChild<Transform>("Project");
        wall = Box(project, "wall-id");
        pane = Box(wall, "pane-id");
        door = Box(project, "door-id");
        // This node gets no row, so the door is listed as having no children, yet it is what
        // carries the tint when the door is selected.
        Box(door, "Primitive 1");
        IfcModelMapper::Map(root,
                            {.roots = {{.ifc_global_id = "wall-id", .ifc_type = "IfcWall"},
                                       {.ifc_global_id = "pane-id", .ifc_type = "IfcPlate"},
                                       {.ifc_global_id = "door-id", .ifc_type = "IfcDoor"}}});
        tree->BuildTree(root, 3);
    }

    /// Lists the groups, and switches all of them on.
    void UseGroups(const std::vector<IfcTypeGroupData>& groups)
    {
        auto* manager = Spawn<IfcTypeGroupManager>([this](auto& wired) {
            wired.groupsPanel = sheet;
            wired.hierarchyPanel = tree;
        });
        manager->SetModelRoot(root);
        manager->Initialize(groups);
        // Groups start switched off, so a single flip of each row turns them all on. The Groups
        // header exists only while a group is on, so it is expanded last.
        for (int row = 0; row < sheet->Rows()->Count(); ++row)
            Flip(row);
        View("Groups").ToggleExpand();
    }

    Transform* project = nullptr;
    Transform* wall = nullptr;
    Transform* pane = nullptr;
    Transform* door = nullptr;
};

TEST_F(Tree, ListsElementsAndKeepsItsStateAcrossBuilds)
{
    EXPECT_THAT(Listed(), ElementsAre("Project", "Layers"));
    View("Project").ToggleExpand();
    EXPECT_FALSE(View(".Door").HasChildren());

    tree->BuildTree(root, 3, {.sensorRoots = ModelTreeRows::Nodes{Box(root, "Probe")}});
    View("Sensors").ToggleExpand();
    // This build names no sensors, which keeps the earlier ones and their expanded header. The new
    // Anchors header starts collapsed.
    tree->BuildTree(root, 3, {.anchorRoots = ModelTreeRows::Nodes{Box(root, "Anchor_1")}});
    EXPECT_THAT(Listed(), ElementsAre("Project", ".Wall", ".Door", "Layers", "Anchors", "Sensors", ".Probe"));

    // An empty list, unlike an omitted one, takes the sensors away, while the anchors stay.
    tree->BuildTree(root, 3, {.sensorRoots = ModelTreeRows::Nodes{}});
    tree->AddVirtualGroup("Favourites", {door});
    tree->ToggleCollapseAll();
    EXPECT_THAT(Listed(), ElementsAre("Project", "Layers", "Anchors", "Favourites"));
    tree->RemoveVirtualGroup("Favourites");
    // The first toggle collapsed the open rows. With nothing open, this one expands every level,
    // down to the plate.
    tree->ToggleCollapseAll();
    EXPECT_THAT(Listed(),
                ElementsAre("Project", ".Wall", "..Plate", ".Door", "Layers", ".Pipe", "Anchors", ".Anchor_1"));
}

TEST_F(Tree, OnlyRowsNearTheViewportHaveViews)
{
    for (int index = 0; index < 1000; ++index)
        Box(project, index == 500 ? "Middle" : "Post");
    tree->BuildTree(root, 3);
    View("Project").ToggleExpand();
    EXPECT_EQ(tree->Views()->Count(), 21);

    tree->SelectByTransform(Transform::Of(project->FindChild("Middle")));
    // Middle is row 503: Project, the wall and the door come first, then 500 posts. Its top lands
    // 30% down the 600 high viewport, at 30180 - 180 = 30000.
    EXPECT_EQ(tree->scrollView->Offset(), 60 * 503 - 0.3 * 600);
    EXPECT_TRUE(View(".Middle").property("highlighted").toBool());
    EXPECT_EQ(tree->Views()->Count(), 21);

    tree->Open();
    tree->SelectByTransform(wall);
    EXPECT_EQ(tree->scrollView->Offset(), 60 * 503 - 0.3 * 600) << "an open list stays where it is";
}

TEST_F(Tree, SelectingTintsACopyAndASecondTapGivesTheMaterialBack)
{
    auto* part = door->FirstChild();
    const auto own = MaterialOf(part);
    tree->SelectByTransform(part);
    // The selected part has no row, so the selection moves up to the door, while the part's
    // material shows the tint.
    EXPECT_EQ(tree->SelectedNode(), door);
    EXPECT_NEAR(MaterialOf(part)->Color().redF(), 0.72, 1e-3);
    EXPECT_EQ(own->Color(), Qt::white);
    EXPECT_TRUE(door->GetComponent<Engine::HighlightEffect>()->IsHighlighted());

    View(".Door").Tap();
    // The pointers are compared, not just the colours: the renderer must hold its own material
    // again, not a white copy.
    EXPECT_EQ(MaterialOf(part), own);
    EXPECT_FALSE(door->GetComponent<Engine::HighlightEffect>()->IsHighlighted());

    Advance(0.2);
    View(".Door").Tap(); // a double tap
    Advance(0.6);
    // The first tap cleared the selection. The second, 0.2 seconds later, selects the door again
    // and also brings the camera to distance 2.
    EXPECT_EQ(tree->SelectedNode(), door);
    EXPECT_EQ(viewer->CurrentDistance(), 2);
}

TEST_F(Tree, AGroupThatHoldsANodeAndItsDescendantGivesTheTrueMaterialsBack)
{
    // Type names match by exact case, so "IFCDOOR" does not take in the door, which stays white.
    UseGroups({{.Id = "1", .Name = "Shell", .IfcTypes = {"IfcWall", "IfcPlate", "IFCDOOR"}}});
    const auto own = MaterialOf(pane);

    View(".Shell").Tap();
    // The pane is reached both as a member and as a child of the wall. If its tinted copy were
    // remembered as the original, the check after the flip would fail.
    EXPECT_EQ(MaterialOf(pane)->Color(), MaterialOf(wall)->Color());
    EXPECT_NE(MaterialOf(pane), own);
    EXPECT_EQ(MaterialOf(door)->Color(), Qt::white);

    Flip(0); // takes the selected row away
    EXPECT_EQ(MaterialOf(pane), own);
    EXPECT_THAT(Listed(), ElementsAre("Project", "Layers"));
}

TEST_F(Tree, AnEyeAgreesWithItsElementWhoeverHidIt)
{
    View("Project").ToggleExpand();
    UseGroups({{.Id = "1", .Name = "Shell", .IfcTypes = {"IfcWall", "IfcDoor"}},
               {.Id = "2", .Name = "Openings", .IfcTypes = {"IfcDoor"}}});

    View(".Shell").ToggleVisibility();
    EXPECT_FALSE(View(".Wall").IsVisible());
    EXPECT_TRUE(door->IsActive()) << "another group that is on holds it";

    // The row's eye overrides what the group did, and the rebuild must not hide the wall again.
    View(".Wall").ToggleVisibility();
    tree->BuildTree(root, 3);
    EXPECT_TRUE(wall->IsActive());

    tree->SelectByTransform(door);
    tree->HideSelected();
    // Shell was hidden above, so this shows it, and that also brings back the door that was hidden
    // on its own.
    View(".Shell").ToggleVisibility();
    tree->BuildTree(root, 3);
    EXPECT_TRUE(door->IsActive());
    EXPECT_TRUE(View(".Door").IsVisible());

    tree->SelectByTransform(door);
    tree->ToggleAllVisibility();
    EXPECT_FALSE(tree->SelectedNode());
    EXPECT_FALSE(pane->IsActive());
    tree->ToggleAllVisibility();
    // Being active in the hierarchy needs each ancestor to be active too, so this also covers the
    // wall and the project.
    EXPECT_TRUE(pane->IsActiveInHierarchy());
}

TEST_F(Tree, AGroupNamedLikeAHeaderIsStillItself)
{
    const ModelTreeRows::Nodes probes{Box(root, "Probe")};
    tree->BuildTree(root, 3, {.sensorRoots = probes});
    UseGroups({{.Id = "1", .Name = "Sensors", .IfcTypes = {"IfcWall"}},
               {.Id = "2", .Name = "Groups", .IfcTypes = {"IfcDoor"}}});
    View("Sensors").ToggleExpand();
    // The dot picks the group and not the header of the same name. Hiding it must leave the probe
    // under the Sensors header active.
    View(".Sensors").ToggleVisibility();
    View(".Groups").ToggleVisibility();

    tree->BuildTree(root, 3);
    EXPECT_THAT(Listed(), ElementsAre("Project", "Layers", "Sensors", ".Probe", "Groups", ".Sensors", ".Groups"));
    EXPECT_FALSE(wall->IsActive());
    EXPECT_FALSE(door->IsActive());
    EXPECT_TRUE(probes[0]->IsActive());
    EXPECT_FALSE(View(".Sensors").IsVisible());

    // Switching off the group called Groups removes just its row; the header stays because another
    // group is still on.
    Flip(1);
    EXPECT_THAT(Listed(), ElementsAre("Project", "Layers", "Sensors", ".Probe", "Groups", ".Sensors"));
}

} // namespace
