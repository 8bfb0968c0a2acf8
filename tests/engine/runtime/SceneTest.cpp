/*
 * Loads QML pages and reads the order of component hooks from the probes' shared list, first on
 * one page and then through a SceneLoader. An inactive panel holds back the hooks of what is
 * inside it until it is first activated.
 */
#include "Probe.h"
#include "engine/runtime/SceneLoader.h"

#include <QTemporaryDir>

namespace Tillora {
namespace {

// `a.heard` is also the Repeater's model, so Hear(1) creates a row and Hear(-1) removes it.
constexpr auto Page = R"(
    import QtQuick
    import Tillora.Runtime
    import Probes
    Panel {
        Probe { id: a; label: "a"; panel: hidden }
        Item {
            Panel { id: hidden; active: false; Probe { label: "hidden" } }
            Probe { label: "b" }
            Text { text: a.heard + hidden.active }
        }
        Repeater { model: a.heard; Panel { Probe { label: "row" } } }
    })";

} // namespace

TEST_F(Runtime, HooksRunInOrder)
{
    auto* page = LoadQml(Page);
    // Every wake comes before the first enable, and "hidden" is absent because its panel is
    // inactive.
    EXPECT_EQ(TakeCalls(), "a:wake b:wake a:enable b:enable");
    Frames(2);
    EXPECT_EQ(TakeCalls(), "a:start b:start");

    auto* probe = page->GetComponent<Probe>();
    probe->panel->SetActive(true);
    EXPECT_EQ(TakeCalls(), "hidden:wake hidden:enable");
    probe->panel->SetActive(false);
    EXPECT_EQ(TakeCalls(), "hidden:disable");

    probe->Hear(1);
    EXPECT_EQ(TakeCalls(), "row:wake row:enable");
    probe->Hear(-1);
    // The Repeater deletes its rows later, through the event loop, so the deletion is forced
    // before the hooks are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TakeCalls(), "row:disable row:destroy");

    // "hidden" was already disabled and is therefore only destroyed.
    page->Destroy();
    EXPECT_EQ(TakeCalls(), "a:disable b:disable a:destroy b:destroy hidden:destroy");
}

TEST_F(Runtime, AFailingHookIsLoggedAndTheRestRun)
{
    // The failed wake does not keep enable from running. The probe has no label, so nothing stands
    // before the colon.
    Spawn<Probe>([](Probe& probe) { probe.failingHook = "wake"; });
    EXPECT_EQ(TakeCalls(), ":wake :enable");
    EXPECT_EQ(log.TakeFaults().size(), 1);
}

TEST_F(Runtime, ScenesLoadInRequestOrderAndACoroutineOutlivesItsScene)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("Page.qml"));
    // The file stays open here, so it is flushed for the loader to find the content.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(Page) > 0 && file.flush());
    QQuickItem stage;
    Engine::SceneLoader loader(QmlEngine(), &stage, QUrl::fromLocalFile(folder.path() + "/"));

    // Not awaited: once the later request is done, this one must already have its failure.
    const auto missing = loader.Load("Missing");
    Await(loader.Load("Page"));
    EXPECT_THROW(missing.Result(), std::runtime_error);
    EXPECT_TRUE(TakeCalls().endsWith("b:start"));

    const Completion<int> answer;
    const QPointer probe = loader.Find("Page")->GetComponent<Probe>();
    // The suspended call keeps the probe alive after its scene is unloaded, until the answer has
    // come and a frame has passed.
    const auto waiting = probe->HearLater(answer.Awaitable());
    Await(loader.Unload("Page"));
    EXPECT_TRUE(stage.childItems().isEmpty());

    answer.Resolve(3);
    EXPECT_EQ(waiting.Result(), 3);
    Frames();
    EXPECT_FALSE(probe);
}

} // namespace Tillora
