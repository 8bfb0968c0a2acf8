/*
 * Walks the viewer through its sheets and tools by tapping visible texts, and takes screenshots at
 * the stops on the way. Both journeys open the viewer first and close one sheet before they open
 * the next.
 */
#include "journeys/viewer/ViewerJourney.h"

using ViewerTour = ViewerJourney;

TEST_F(ViewerTour, TheModelAndItsTree)
{
    OpenViewer();
    Screenshots("viewer");

    TapAt(PointAt(AnnexWall));
    Tap("Tree");
    See("Model tree");
    Screenshots("viewer-tree");
    Tap("Close");
    SeeNo("Model tree");
    Screenshots("viewer-selection");

    Tap("Details");
    See("Identity");
    Screenshots("viewer-details");
}

TEST_F(ViewerTour, TheSheets)
{
    OpenViewer();
    // Pairs a tool with the rows to tap on its sheet before the picture; Speed has none, so it is
    // pictured as opened.
    const std::vector<std::pair<QString, QStringList>> sheets{{"Layers", {"Irrigation"}},
                                                              {"Types", {"Glazing", "Growing"}},
                                                              {"Sensors", {"Climate North"}},
                                                              {"Tasks", {"Aphids on bench 2"}},
                                                              {"Speed", {}}};
    for (const auto& [tool, rows] : sheets) {
        Tap(tool);
        for (const auto& row : rows)
            Tap(row);
        WaitUntilLoaded();
        Screenshots("viewer-" + tool.toLower());
        Tap("Close");
        SeeNo("Close");
    }

    Tap("Tree");
    Tap("Expand Groups");
    Tap("Hide Glazing");
    Tap("Growing");
    Screenshots("viewer-groups");
    Tap("Close");
    SeeNo("Model tree");
    Screenshots("viewer-markers");

    Tap("Anchors");
    Tap("Anchor picture 1");
    // The distance has to reach exactly 2 before the picture, or it could show the view partway
    // through the move.
    WaitUntil("the move", [] { return Viewer().CurrentDistance() == 2; });
    Screenshots("viewer-anchors");
}
