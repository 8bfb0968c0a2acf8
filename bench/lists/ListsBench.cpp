/*
 * Times how long a list of cards takes to show 200 and 2,000 records, and counts the frames a
 * window still draws when nothing in it moves. One window and one card model serve all the
 * measurements: each run empties the model, refills it and waits for the next frame. The idle
 * count comes last and uses the 2,000 cards that the timing left in the list.
 */
#include "Figures.h"
#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardView.h"
#include "engine/widgets/ScrollArea.h"
#include "support/VirtualDisplay.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace Tillora {
namespace {

// Compiled at run time: the delegate finds title and note by name, so a property renamed in
// TextCard shows up here as an empty row, not as a build error.
constexpr auto Scene = R"(
    import QtQuick
    import QtQuick.Layouts
    import Tillora.Runtime
    import Tillora.Toolkit
    Panel {
        ScrollView {
            anchors.fill: parent
            padding: Theme.spaceL
            CardList {
                width: parent.width
                delegate: Card {
                    id: row
                    required property var card
                    contentItem: ColumnLayout {
                        Label { text: row.card.title; font: Theme.heading; Layout.fillWidth: true }
                        Paragraph { text: row.card.note; muted: true; Layout.fillWidth: true }
                        Chip { text: "In progress"; iconName: "schedule" }
                    }
                }
            }
        }
    })";

class TextCard : public Engine::Component {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString note MEMBER note NOTIFY changed)

public:
    void Setup(int number)
    {
        Set(title, Format("Task {0}", number));
        // One to three sentences, so that rows differ in height: number 4 gets 1 + 4 % 3 = 2.
        Set(note, QString("Check the drip line of this bed. ").repeated(1 + number % 3));
    }

private:
    QString title;
    QString note;
};

// Unlike a sleep, this keeps events, timers and drawing going.
void Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// From handing the list its records until the frame that shows them is on screen.
double FirstFrameTime(QQuickWindow& window, Engine::CardView& view, int count)
{
    auto& cards = *view.Model();
    return Bench::Median(15, [&] {
        cards.Clear();
        // Lets the window settle without the old rows, outside the timed part.
        Wait(150);
        const double time = Bench::Milliseconds([&] {
            cards.Reset([&] {
                for (int number = 0; number < count; ++number)
                    cards.Add<TextCard>()->Setup(number);
            });
            QEventLoop loop;
            // Queued, so that the quit is handled inside exec; a quit before the loop runs would
            // be lost.
            QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
            loop.exec();
        });
        // A frame may be swapped without any rows in it. The fifth card must have its item by now,
        // or the time is worthless.
        if (!view.ItemOf(cards.At(4)))
            qFatal("the list was not filled");
        return time;
    });
}

// Frames swapped in two seconds at rest; 0 means that nothing keeps the window redrawing.
int FramesWhileStill(QQuickWindow& window, Engine::ScrollArea& area)
{
    area.SetOffset(5000);
    Wait(1500); // the scroll bar fades
    int frames = 0;
    // Declared after the count, so the connection ends before the count goes.
    const QObject counter;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    Wait(2000);
    return frames;
}

void Run()
{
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

    Engine::CardModel cards(scene->AddComponent<Engine::Component>());
    auto& view = *scene->findChild<Engine::CardView*>();
    // The view is given the address of a local, which has to stay alive until after Shutdown.
    view.SetModel(&cards);

    const double few = FirstFrameTime(window, view, 200);
    const double many = FirstFrameTime(window, view, 2000);
    Bench::Report("lists.200_ms", few);
    Bench::Report("lists.2000_ms", many);
    Bench::Report("lists.2000_vs_200", many / few);
    Bench::Report("lists.idle_frames", FramesWhileStill(window, *Engine::ScrollArea::Around(&view)));
    Engine::Shutdown();
}

} // namespace
} // namespace Tillora

int main(int argc, char** argv)
{
    const Testing::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    Tillora::Run();
}

#include "ListsBench.moc"
