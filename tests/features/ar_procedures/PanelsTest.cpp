/*
 * Taps world points through the camera and follows what the info panel does, then checks which
 * thumbnail addresses a card keeps and that they fail to load. In the panel test the order of taps
 * matters: the object opens the panel, taps on the panel switch its text and size, and another tap
 * on the object closes it.
 */
#include "engine/scene3d/Input.h"
#include "features/ar/procedures/ARInfoPanelController.h"
#include "features/ar/procedures/ARObjectClickHandler.h"
#include "features/ar/procedures/ThumbnailCardSteps.h"
#include "features/ar_procedures/SpaceTest.h"

using namespace Tillora;
using namespace Testing;

namespace {

class Panels : public SpaceTest {
protected:
    void TapOn(const QVector3D& point)
    {
        const QVector2D onScreen = camera->WorldToScreenPoint(point).toVector2D();
        Engine::Input::Feed::Press(0, onScreen);
        Engine::Input::Feed::Release(0, onScreen);
        Advance(0.5);
    }
};

} // namespace

TEST_F(Panels, TapsOpenExpandAndCloseAnInfoPanelAlsoBelowAMirror)
{
    auto* prefab = Template();
    prefab->AddComponent<ARInfoPanelController>();
    prefab->AddComponent<Engine::TextLabel>();
    auto* mirror = Place();
    // The negative z scale mirrors everything below it. The panel has to cancel this, which the
    // `TransformPoint` check shows: local +x and +z still point to world +x and +z.
    mirror->SetLocalScale({1, 1, -1});
    auto* object = mirror->CreateChild<Engine::Transform>();
    object->SetPosition({0, 0, 2});
    auto* handler = object->AddComponent<ARObjectClickHandler>();
    handler->Setup(prefab, "Valve", "Turn it clockwise", nullptr);
    Frames(2);

    TapOn({0.3f, 0, 2});
    EXPECT_EQ(handler->CurrentPanel(), nullptr);
    TapOn({0, 0, 2});
    // A `Ref` and not a raw pointer, as the last check asks it whether the panel is gone.
    const Ref panel = handler->CurrentPanel();
    const auto text = [&panel] { return panel->GetComponent<Engine::TextLabel>()->Text(); };
    EXPECT_EQ(text(), "Valve");
    EXPECT_THAT(panel->TransformPoint({1, 0, 1}), IsAt(1, 0.3f, 3)) << "it reads the right way round";

    TapOn({0, 0.3f, 2});
    EXPECT_EQ(text(), "Turn it clockwise");
    EXPECT_NEAR(std::abs(panel->LocalScale().y()), 1.2, 1e-3);
    TapOn({0.15f, 0.3f, 2});
    EXPECT_EQ(text(), "Valve") << "the grown plate takes taps";
    TapOn({0, 0, 2});
    EXPECT_FALSE(panel);
}

TEST_F(Panels, AThumbnailThatFailsStopsItsSpinnerAndIsNeverALocalFile)
{
    // The image exists and is valid, so a failure to load it cannot come from a missing or broken
    // file.
    const QString file = dataFolder.filePath("secret.png");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(file));
    for (const auto& [given, kept] : {std::pair<QString, QString>{file, file},
                                      {"file://" + file, "file://" + file},
                                      {"http://127.0.0.1:1/a.png", "https://127.0.0.1:1/a.png"}}) {
        auto* card = Spawn<ThumbnailCardSteps>();
        AttachmentData attachment{.Thumb = given};
        card->Setup(attachment);
        EXPECT_EQ(attachment.Thumb, kept);
        ASSERT_TRUE(WaitUntil([card] { return !card->IsSpinning(); }));
        EXPECT_TRUE(card->Viewer()->HasFailed());
    }
}
