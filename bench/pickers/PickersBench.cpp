/*
 * Times an assignee picker from the request to open until a frame is drawn, with 200 and with 2000
 * records, and reports both medians and their ratio. One QML scene with a sheet and a picker
 * serves both sizes. Each run in OpeningTime fills the picker, checks it, hides it and lets Finish
 * settle it, so that the next run starts from a closed sheet. The scene must hang under
 * Node::Root(), since OpeningTime looks its components up from there.
 */
#include "Figures.h"
#include "support/VirtualDisplay.h"
#include "toolkit/pickers/people/PeoplePickers.h"
#include "toolkit/sheets/PopupController.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

namespace Tillora {
namespace {

constexpr auto Scene = R"(
    import QtQuick
    import Tillora.Runtime
    import Tillora.Toolkit
    Panel { Sheet { anchors.fill: parent; AssigneePicker {} } })";

std::vector<Member> Members(int count)
{
    std::vector<Member> members;
    for (int number = 0; number < count; ++number)
        members.push_back({.Id = QString::number(number), .FirstName = "Worker", .LastName = QString::number(number)});
    return members;
}

// Searches depth first through the visual children, `root` included, and stops at the first match.
bool HasItem(const QQuickItem* root, const QString& name)
{
    return root->objectName() == name
        || std::ranges::any_of(root->childItems(), [&](const auto* child) { return HasItem(child, name); });
}

void Finish()
{
    Clock::Step(1);
    Clock::Step();
    // No event loop runs between the runs, so deletions queued by deleteLater() have to be sent by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// From the request to open until the first frame is drawn, with the last record selected.
double OpeningTime(QQuickWindow& window, int count)
{
    auto* sheet = Node::Root()->GetComponentInChildren<PopupController>();
    auto* picker = Node::Root()->GetComponentInChildren<AssigneeListViewManager>();
    const auto members = Members(count);
    return Bench::Median(15, [&] {
        // Registered anew for each run and outside the timer; the filling itself waits for the
        // picker's signal that it has opened.
        picker->OnListViewOpened.Once(picker, [&] { picker->Initialize(members, members.back()); });
        const double time = Bench::Milliseconds([&] {
            sheet->StartShowPopup(dynamic_cast<Panel*>(picker->GetNode()));
            Clock::Step();
            // Renders the window at once and reads it back, so the drawing falls inside the
            // measured time.
            window.grabWindow();
        });
        if (!picker->SelectedData() || !HasItem(window.contentItem(), "Assignee_8"))
            qFatal("the picker was not filled");
        sheet->StartHidePopup();
        Finish();
        return time;
    });
}

void Run()
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQuickWindow window;
    window.resize(412, 892);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not show");

    QQmlComponent file(&engine);
    file.setData(Scene, QUrl("qrc:/bench.qml"));
    auto* scene = qobject_cast<Panel*>(file.create());
    if (!scene)
        qFatal("%s", qPrintable(file.errorString()));
    scene->setParentItem(window.contentItem());
    scene->setSize(window.size());
    scene->SetParent(Node::Root());

    const double few = OpeningTime(window, 200);
    const double many = OpeningTime(window, 2000);
    Bench::Report("pickers.200_ms", few);
    Bench::Report("pickers.2000_ms", many);
    Bench::Report("pickers.2000_vs_200", many / few);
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
