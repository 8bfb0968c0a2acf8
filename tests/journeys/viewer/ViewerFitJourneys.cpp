// The viewer's panels with very long names, a deep tree, and the keyboard alone.
#include "journeys/viewer/ViewerJourney.h"

#include "support/HttpServer.h"
#include "support/Paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Testing;
using namespace Tillora;

namespace {

// The repeated phrase has 53 characters, so three of them fill the 120 whatever the start is. The
// start stays in front, which keeps names such as those of levels 1 and 12 apart.
QString LongName(const QString& start)
{
    return (start + " " + QString("Tall glazed partition beside the irrigation manifold ").repeated(3)).left(120);
}

/// The small sign of the loader's tests, hung from a chain of `levels` nodes with long names.
QByteArray DeepModel(int levels)
{
    QFile file(SourcePath("tests/engine/gltf/sign.gltf"));
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("no sign.gltf");
    QJsonObject model = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray nodes = model["nodes"].toArray();
    // Index of the first added node. The file's own nodes keep their indices, so the references
    // among them stay valid.
    const auto first = nodes.size();
    for (int level = 0; level < levels; ++level) {
        QJsonObject node{{"name", LongName(QStringLiteral("Level %1").arg(level + 1))}};
        // Each level points to the next by index, and the last to node 1 of the file. If the file
        // had 5 nodes, level 1 would be node 5 with child 6, and level 12 would be node 16 with
        // child 1.
        node["children"] = QJsonArray{level + 1 < levels ? first + level + 1 : 1};
        nodes.append(node);
    }
    // The array was taken out as a copy, so it has to be put back.
    model["nodes"] = nodes;
    // The new scene has the top of the chain as its one root, so the sign is reached through the
    // levels alone.
    model["scenes"] = QJsonArray{QJsonObject{{"nodes", QJsonArray{first}}}};
    return QJsonDocument(model).toJson();
}

} // namespace

using ViewerFit = ViewerJourney;

TEST_F(ViewerFit, LongNamesAndATwelveLevelTreeFitThePanels)
{
    HttpServer server;
    server.On("/deep.gltf", {DeepModel(12)});
    OpenDeveloperPage("Model viewer demo");
    Fill("Model address (GLB or glTF)", server.Url("/deep.gltf"));
    Tap("Load");
    See("Tree");
    WaitUntilLoaded();

    Tap("Tree");
    Tap("Collapse all");
    Tap("Expand all");
    Screenshots("viewer-fit-deep-tree");
    // A tap in the middle of the deepest row lands on its name, as on any other row.
    Tap(LongName("Level 12"));
    // The wait ends once there is a selected node, which the next line can then read.
    WaitUntil("the selection", [] { return Viewer().HierarchyPanel()->SelectedNode(); });
    EXPECT_EQ(Viewer().HierarchyPanel()->SelectedNode()->Name(), LongName("Level 12"));
    See("Sign");
    Screenshots("viewer-fit-deep-selected");
}

TEST_F(ViewerFit, LongFacilityLayerGroupAndSensorNames)
{
    OpenFacility();
    // The names are replaced in the loaded data before the viewer is entered, so that its panels
    // are filled with the long ones. Facility, layers and groups get a prefix, while the devices
    // keep their own name in front.
    Data().CurrentProjectDetails->Name = LongName("Facility");
    for (auto& layer : Data().CurrentProjectLayers)
        layer.Name = LongName("Layer " + layer.Name);
    for (auto& group : Data().CurrentProjectIfcTypeGroups)
        group.Name = LongName("Group " + group.Name);
    for (auto& device : Data().CurrentProjectDevices)
        device->Name = LongName(device->Name);
    WaitUntil("the anchors' pictures", [] { return Find<TrackingImagesManager>()->AreAllDownloadsFinished(); });
    Tap("Show model of Main Hall");
    WaitForScene(SceneName::ModelViewScene);
    // Both log lines are needed, as the sensors and the tasks are reported separately.
    WaitUntil("the markers",
              [this] { return log.Contains("Populated sensors panel") && log.Contains("Populated tasks panel"); });
    WaitUntilLoaded();
    Screenshots("viewer-fit-title");

    for (const QString tool : {"Layers", "Types", "Sensors"}) {
        Tap(tool);
        Screenshots("viewer-fit-" + tool.toLower());
        Tap("Close");
        // The next tool is tapped only after this sheet has gone.
        SeeNo("Close");
    }
}

TEST_F(ViewerFit, TheKeyboardReachesTheTreeAndTheSheets)
{
    OpenViewer();
    TabTo("Speed");
    Press(Qt::Key_Return);
    See("Navigation speed");
    Press(Qt::Key_Escape);
    SeeNo("Navigation speed");
    EXPECT_EQ(Focused(), "Speed") << "the focus went back to the button that opened the sheet";
    // The same button is now opened with Space, where Return was used before.
    Press(Qt::Key_Space);
    See("Navigation speed");
    EXPECT_EQ(Focused(), "Close") << "Tab begins in the sheet";
    Press(Qt::Key_Space);
    SeeNo("Navigation speed");

    TabTo("Tree", Qt::ShiftModifier);
    Press(Qt::Key_Space);
    See("Model tree");
    // The stop that has the focus on opening counts too: with seven presses of Tab, eight names
    // are compared.
    QStringList passed{Focused()};
    for (int press = 0; press < 7; ++press) {
        Press(Qt::Key_Tab);
        passed << Focused();
    }
    // In the order of the list, each row with its own buttons.
    EXPECT_EQ(passed,
              QStringList({"Collapse all", "Hide all", "Close", "Project", "Expand Project", "Hide Project", "Anchors",
                           "Expand Anchors"}));

    // Goes back from "Expand Anchors" to the row itself, because the arrow keys that follow act on
    // the focused row.
    TabTo("Project", Qt::ShiftModifier);
    Press(Qt::Key_Right);
    See("Collapse Project");
    // Down moves the focus to the second row without opening it, and Space then selects it.
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    const auto& tree = *Viewer().HierarchyPanel();
    // The rows are read anew on each try, and index 1 is the row just below Project.
    WaitUntil("the selection of the second row", [&] { return tree.SelectedNode() == tree.VisibleRows()[1]->target; });
    Press(Qt::Key_Up);
    // Left folds the row that Right had unfolded, after Up has brought the focus back to it.
    Press(Qt::Key_Left);
    See("Expand Project");
    Screenshots("viewer-keys-tree");

    Press(Qt::Key_Escape);
    SeeNo("Model tree");
    // Escape closes the tree from within and returns the focus to the button that opened it.
    EXPECT_EQ(Focused(), "Tree");
}

TEST_F(ViewerFit, AFacilityWithNothingPlacedShowsEmptySheets)
{
    OpenFacility("Seedling House");
    Tap("Show model of Seedling House");
    WaitForScene(SceneName::ModelViewScene);
    // The panels report being populated even when they have nothing to list, so the wait is the
    // same as for a full facility.
    WaitUntil("the markers",
              [this] { return log.Contains("Populated sensors panel") && log.Contains("Populated tasks panel"); });
    WaitUntilLoaded();
    SeeNo("Anchors");
    // Each tool with the text that its sheet shows in place of rows.
    const std::vector<std::pair<QString, QString>> sheets{{"Layers", "No items available"},
                                                          {"Types", "No items available"},
                                                          {"Sensors", "No sensors with positions"},
                                                          {"Tasks", "No tasks with positions"}};
    for (const auto& [tool, empty] : sheets) {
        Tap(tool);
        See(empty);
        Screenshots("viewer-empty-" + tool.toLower());
        Tap("Close");
        SeeNo("Close");
    }
}
