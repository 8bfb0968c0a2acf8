/*
 * Measures how long the task dashboard takes from receiving its records to the next frame, with
 * 200 and with 2000 tasks. MeasureDashboard builds one scene and activates its page;
 * FirstFrameTime then opens that page again for each run, hands it a new answer and waits for the
 * window to swap a frame. The engine is shut down at the end, so nothing that needs it can follow.
 */
#include "Figures.h"
#include "Measurements.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/settings/OptionsManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/widgets/CardView.h"
#include "features/tasks/controller/TaskEdits.h"
#include "features/tasks/dashboard/TaskDashBoardPage.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

namespace Tillora {
namespace {

constexpr auto Scene = R"(
    import Tillora.Core
    import Tillora.Runtime
    import Tillora.Tasks

    Panel {
        AppGlobals {}
        DataManager {}
        OptionsManager {}
        TaskDashboardView {}
    })";

/// One task in twenty is among the user's daily ones too.
TaskDashboardPageResponseData AnswerWith(int count)
{
    TaskDashboardPageResponseData answer{Paginatable<TaskData>(), Paginatable<TaskData>()};
    for (int number = 1; number <= count; ++number) {
        // Due times rise by 3600 a task: the 2000th gets 1'807'200'000, which still fits the int
        // in which it is computed.
        answer.Tasks->Items.push_back({.Id = static_cast<quint64>(number),
                                       .Assignee = User{.FirstName = "Mateo", .LastName = "Reyes"},
                                       .Title = Format("Check the drip line of bed {0}", number),
                                       .Description = "The pressure has dropped, and the far end stays dry.",
                                       .StatusName = "To Do",
                                       .Priority = static_cast<TaskPriority>(number % 5),
                                       .DueTime = 1'800'000'000 + 3600 * number});
        // 200 tasks give 10 daily ones and 2000 give 100; each is a copy of the task just added,
        // with the same Id.
        if (number % 20 == 0)
            answer.DailyTasks->Items.push_back(answer.Tasks->Items.back());
    }
    return answer;
}

double FirstFrameTime(QQuickWindow& window, Panel& scene, int count)
{
    auto& page = *scene.GetComponentInChildren<TaskDashBoardPage>();
    // As the board asks for it: a list made for a day gone by would be loaded again.
    const DashboardPageParams params{.DailyTasksFilter = DailyTasksFilter(2)};
    return Bench::Median(15, [&] {
        page.Open();
        QTest::qWait(200);
        // Built anew for each run, because the page takes it over by move, and before the timer,
        // so that making the records is not counted.
        auto answer = AnswerWith(count);
        const double time = Bench::Milliseconds([&] {
            page.InitDashBoardPage(std::move(answer), params);
            QEventLoop loop;
            // Queued, so that quit() runs from within exec(); a quit() called before the loop
            // starts would have no effect.
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
            loop.exec();
        });
        // Every list must have made an item for its record at index 1. Even the shorter daily list
        // has one, with 10 records in the smaller case.
        for (const auto* view : scene.findChildren<Engine::CardView*>()) {
            if (!view->ItemOf(view->Model()->At(1)))
                qFatal("a list was not filled");
        }
        return time;
    });
}

} // namespace

void MeasureDashboard()
{
    // Frames are awaited in event loops here, without stepping the clock by hand.
    Clock::RunInRealTime();
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQuickWindow window;
    window.resize(412, 892);
    window.show();

    QQmlComponent file(&engine);
    file.setData(Scene, QUrl("qrc:/bench.qml"));
    auto* scene = qobject_cast<Panel*>(file.create());
    if (!scene)
        qFatal("%s", qPrintable(file.errorString()));
    scene->setParentItem(window.contentItem());
    scene->setSize(window.size());
    scene->SetParent(Node::Root());
    scene->GetComponentInChildren<TaskDashBoardPage>()->SetNodeActive(true);

    const double few = FirstFrameTime(window, *scene, 200);
    const double many = FirstFrameTime(window, *scene, 2000);
    Bench::Report("tasks.200_ms", few);
    Bench::Report("tasks.2000_ms", many);
    Bench::Report("tasks.2000_vs_200", many / few);
    Engine::Shutdown();
}

} // namespace Tillora
