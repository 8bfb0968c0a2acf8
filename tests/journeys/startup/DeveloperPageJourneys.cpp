/*
 * Smoke journeys: one reads the page titles out of the QML list in the source tree and visits each
 * page in turn, the other switches to three scenes in code.
 */
#include "journeys/support/Journey.h"
#include "session/SceneHandler.h"
#include "support/Paths.h"

#include <QRegularExpression>

namespace Tillora {

using WholeApp = Testing::Journey;

TEST_F(WholeApp, EveryDeveloperPageOpensAndClosesWithoutAWarning)
{
    QFile list(Testing::SourcePath("src/devpages/DeveloperPageList.qml"));
    ASSERT_TRUE(list.open(QFile::ReadOnly));
    int opened = 0;
    for (const auto& entry : QRegularExpression(R"re(title: "([^"]+)")re").globalMatch(QString(list.readAll()))) {
        OpenDeveloperPage(entry.captured(1));
        WaitUntilLoaded();
        TakeToasts();
        for (int depth = 0; depth < 3 && !Sees("Developer pages"); ++depth) // some open a page of their own at once
            Tap("Back");
        See("Developer pages");
        // Checked inside the loop, so that a fault is reported with the title of the page that was
        // open.
        EXPECT_EQ(log.TakeFaults().join('\n'), "") << entry.captured(1).toStdString();
        ++opened;
    }
    // Were the pattern to match nothing, the loop would run zero times and the test would pass
    // without opening a page.
    EXPECT_GT(opened, 0);
}

TEST_F(WholeApp, TheScenesThatNothingOpensLoadToo)
{
    StartSignedIn();
    for (const auto scene : {SceneName::ResourcesScene, SceneName::AIChatScene, SceneName::OrganizationScene}) {
        const auto switching = SwitchTo(scene);
        WaitUntil(Engine::EnumName(scene), [&] { return switching.IsDone(); });
        EXPECT_FALSE(switching.HasFailed());
    }
}

} // namespace Tillora
