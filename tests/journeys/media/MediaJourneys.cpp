/*
 * Plays and shows pictures, video and audio in the media viewer, and checks what it does on
 * seeking, closing, failing and deleting. The fixture opens the gallery page and keeps the viewer,
 * so a test can act through the buttons as a user does or call the viewer and its players directly
 * where the gallery offers no such medium. Some tests make their own videos and need the `ffmpeg`
 * program on the path. Seeks and loads end later than the call that starts them, hence the waits.
 */
#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "journeys/support/Journey.h"
#include "support/ScriptedFileDialogs.h"
#include "toolkit/media/players/SmartStreamHandles.h"
#include "toolkit/media/viewer/MediaViewerGlobalManager.h"

#include <QProcess>

namespace Tillora {
namespace {

// Used under two suite names, as `MediaTour` below is only an alias: both get the same set-up.
class MediaViewer : public Testing::Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        OpenDeveloperPage("Gallery: media");
        viewer = MediaViewerGlobalManager::Instance;
    }

    /// Drags the handle of the progress slider to a share of the length.
    void SeekTo(double share)
    {
        // The drag begins at the slider's centre, which stands for 0.5, wherever the handle is at
        // the time. On a slider 200 pixels wide, a share of 0.6 ends 20 pixels to the right of it.
        const auto* slider = See("Position");
        const QPoint centre = PointOf("Position");
        Drag(centre, centre + QPoint(qRound((share - 0.5) * slider->width()), 0));
    }

    void Choose(const QString& action)
    {
        Tap("Attachment options");
        Tap(action);
    }

    Ref<MediaViewerGlobalManager> viewer;
};

using MediaTour = MediaViewer;

TEST_F(MediaTour, PicturesAndTheImageViewer)
{
    Testing::ScriptedFileDialogs dialogs;
    Tap("From memory");
    See("Full-size picture");
    Tap("Attachment options");
    See("Delete");
    SeeNo("Download"); // a picture without a file cannot be saved
    Tap("Close");
    Press(Qt::Key_Escape); // while the sheet slides away, the key is for the viewer below it
    See("Image");
    SeeNo("Close viewer");
    Screenshots("gallery-media");

    Tap("Image");
    See("Full-size picture");
    Screenshots("viewer-image");
    Tap("Attachment options");
    See("Download");
    Screenshots("viewer-sheet");
    Tap("Delete");
    EXPECT_EQ(SeeToast("Not available"), "Can't delete attachment set for the current operation.");
    Choose("Download");
    // The export comes some time after the tap, so `exported` must not be indexed before this
    // wait. Decoding the content then shows that a whole picture was saved.
    WaitUntil("the saved file", [&] { return !dialogs.exported.empty(); });
    EXPECT_FALSE(QImage::fromData(dialogs.exported[0].content).isNull());
}

TEST_F(MediaTour, VideoPlaysSeeksAndStopsWhenClosed)
{
    const auto player = viewer->videoViewer;
    Tap("Video");
    See("Video picture");
    // Paused before the seek, so that the check below can tell that seeking does not start the
    // playback again.
    Tap("Pause");
    See("Play");
    SeekTo(0.6);
    WaitUntil("the seek", [&] { return !player->IsSeeking(); });
    EXPECT_NEAR(player->GetCurrentTime() / player->GetLength(), 0.6, 0.05);
    EXPECT_FALSE(player->IsPlaying());
    Screenshots("viewer-video");

    // Goes back near the start, so the video has most of its length left and cannot have stopped
    // by itself when the viewer is closed.
    SeekTo(0.1);
    WaitUntil("the seek", [&] { return !player->IsSeeking(); });
    Tap("Play");
    EXPECT_TRUE(player->IsPlaying());
    Tap("Close viewer");
    EXPECT_FALSE(player->IsPlaying());

    Tap("Play the example");
    See("Video picture");
    Tap("Mute");
    See("Unmute");
}

TEST_F(MediaTour, FinishedAudioPlaysOnFromTheSoughtTime)
{
    const auto player = viewer->audioViewer;
    Tap("Audio");
    Tap("Mute");
    EXPECT_TRUE(player->GetAudioMute());
    Tap("Unmute");
    // A tap lands on the middle of the volume slider, hence about 0.5.
    Tap("Volume");
    EXPECT_NEAR(player->GetAudioVolume(), 0.5, 0.05);
    Screenshots("viewer-audio");

    // Leaves the last twentieth to play out. "Play" returns when the sound has ended, and only
    // then does the next seek start from a finished player.
    SeekTo(0.95);
    See("Play");
    // If `OnPlay` is never raised, this stays -1 and the share comes out negative, which fails the
    // check. The time is taken inside the handler because playback moves on right after it.
    float resumedAt = -1;
    player->OnPlay.Once(player.Get(), [&] { resumedAt = player->GetCurrentTime(); });
    SeekTo(0.3);
    EXPECT_NEAR(resumedAt / player->GetLength(), 0.3, 0.1);

    Press(Qt::Key_Escape);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(MediaViewer, MediaThatFailsSaysSoAndIsNeverTakenFromALocalFile)
{
    // Also closes the viewer, so every case starts with it shut. The loading icon must be gone
    // too, or a failure would look like an endless load.
    const auto fails = [this](const QString& message) {
        EXPECT_EQ(SeeToast("Request Error"), message);
        EXPECT_FALSE(viewer->loadingIcon->isVisible());
        Tap("Close viewer");
    };
    Tap("Broken image");
    Screenshot("viewer-failure");
    fails("The image could not be loaded.");
    Tap("Missing video");
    fails("The video could not be played.");

    // A model file is no audio, so the player has to fail, and the query on its address must not
    // turn up in the log.
    viewer->OpenAudioViewer({.Optimized = sandbox.Setting("demo.modelUrl") + "?signature=secret"}, 7);
    fails("The audio could not be played.");
    EXPECT_FALSE(log.Contains("secret"));

    const QString file = dataFolder.filePath("local.mp4");
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=d=1:s=64x48", file}), 0);
    viewer->OpenVideoViewer({.Optimized = "file://" + file}, 7);
    fails("The video could not be played.");
}

TEST_F(MediaViewer, ANewLoadEndsASeekAndAnEmptyPlayerHasNoProgress)
{
    const auto player = viewer->videoViewer;
    Tap("Video");
    See("Video picture");
    player->PrepareForSeek();
    // An assertion, since the rest means nothing unless a seek is under way when the next load
    // begins.
    ASSERT_TRUE(player->TrySeek(2) && player->IsSeeking());
    player->LoadAndPlayVideo(dataFolder.filePath("missing.mp4"));
    // Checked with no wait after the load, so it is the load that has to end the seek.
    EXPECT_FALSE(player->IsSeeking());
    SeeToast("Request Error");

    auto* slider = viewer->videoPanel->GetComponent<SmartStreamProgressSlider>();
    // After the failed load there is no length to take half of, so the slider has to stay at 0.
    slider->PointerUp(0.5f);
    EXPECT_EQ(slider->value, 0);
}

TEST_F(MediaViewer, DeleteActsOnTheAttachmentThatIsShown)
{
    auto& events = Bus().TaskEvents;
    QString deleted;
    events.OnDeleteAttachment.Add(viewer.Get(),
                                  [&](const QString& id, quint64 task) { deleted = Format("{} of {}", id, task); });

    // The sound is opened first and the picture over it, with different ids and tasks. Had the
    // viewer kept the earlier one, the result would read "sound of 7" and not "photo of 8".
    viewer->OpenAudioViewer({.Id = "sound", .Optimized = sandbox.Setting("demo.audioUrl")}, 7);
    viewer->OpenImageViewer({.Id = "photo", .Optimized = sandbox.Setting("demo.imageUrl").replace("https", "http")}, 8);
    See("Full-size picture");
    Choose("Delete");
    WaitUntil("the delete", [&] { return !deleted.isEmpty(); });
    EXPECT_EQ(deleted, "photo of 8");

    // A failed delete leaves the viewer open on the picture; a successful one closes it.
    events.OnDeleteAttachmentComplete.Raise(false, "photo", 8);
    See("Full-size picture");
    events.OnDeleteAttachmentComplete.Raise(true, "photo", 8);
    SeeNo("Close viewer");
}

TEST_F(MediaViewer, ASilentPortraitVideoIsUprightAndHasNoVolume)
{
    // Stored lying down with its left half red; the header's quarter turn puts the red half at the bottom.
    const QString stored = dataFolder.filePath("stored.mp4");
    const QString turned = dataFolder.filePath("turned.mp4");
    ASSERT_EQ(QProcess::execute("ffmpeg",
                                {"-v", "error", "-f", "lavfi", "-i",
                                 "color=blue:s=160x120:d=2,drawbox=w=80:c=red:t=fill", "-pix_fmt", "yuv420p", stored}),
              0);
    // Copies the stream as it is and adds only the rotation, so the player has to do the turning.
    ASSERT_EQ(
        QProcess::execute("ffmpeg", {"-v", "error", "-i", stored, "-c", "copy", "-metadata:s:v", "rotate=90", turned}),
        0);

    // `OpenVideoViewer` refuses local files, so the player is loaded directly and its panel has to
    // be shown by hand.
    viewer->videoPanel->SetActive(true);
    viewer->videoViewer->LoadAndPlayVideo(turned);
    const auto* picture = See("Video picture");
    EXPECT_GT(picture->height(), picture->width());
    // Ten pixels inside the corner. Unturned, or turned the other way, the picture would be blue
    // here. The wait asks for mostly red, since video coding does not keep colours exact.
    const QPoint lowerRight = picture->mapToScene({picture->width() - 10, picture->height() - 10}).toPoint();
    WaitUntil("red at the bottom", [&] { return Window()->grabWindow().pixelColor(lowerRight).red() > 200; });
    EXPECT_FALSE(Sees("Volume"));
    EXPECT_EQ(viewer->videoViewer->GetAudioVolume(), 0);
}

} // namespace
} // namespace Tillora
