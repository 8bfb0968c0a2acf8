/*
 * Drives the panel in which a finding is named and described, together with its photo strip,
 * against a sandboxed backend. Creating reports a title alone, while editing reports title and
 * description together at the end of either field's edit. The strip holds local photos, which may
 * be uploading or uploaded, and images fetched for a task. The fixture writes the panel's events
 * to four lists, so the tests compare what was reported and in which order as well as what is
 * shown.
 */
#include "features/ar/inspection/finding/InspectionTaskCreationUI.h"
#include "support/BackendTest.h"

#include <QDir>

using namespace Tillora;

namespace {

const QColor Red = QColor::fromRgbF(1, 0, 0, 1);

class FindingPanel : public Testing::BackendTest {
protected:
    // Subscribes before a test opens the panel, so the lists hold the events from the first one
    // on.
    FindingPanel()
    {
        LoadQml("import Tillora.AR; import Tillora.Runtime; Panel { width: 412; height: 892; "
                "FindingPanel { anchors.fill: parent } }");
        Frames();
        ui = Engine::Node::Root()->GetComponentInChildren<InspectionTaskCreationUI>();
        ui->OnTitleConfirmed.Add(globals.Get(), [this](const QString& title) { confirmed.push_back(title); });
        ui->OnDetailsEndEdit.Add(globals.Get(), [this](const QString& title, const QString& description) {
            ended.emplace_back(title, description);
        });
        ui->OnPhotoAdded.Add(globals.Get(), [this](const MediaResult& media) { added.push_back(media.FileName); });
        ui->OnPhotoRemoved.Add(globals.Get(), [this](const QString& id) { removed.push_back(id); });
    }

    /// Types into a field and leaves it.
    static void Enter(Engine::InputField& field, const QString& text)
    {
        // Setting the text reports no finished edit by itself; that comes with Deactivate, and the
        // field has to be active first for there to be an edit to end.
        field.Activate();
        field.SetText(text);
        field.Deactivate();
    }

    void OpenEdit() { Await(ui->ShowEditMode("Aphids", "", "")); }

    InspectionMediaGallery& Strip() const { return *ui->mediaGallery; }

    // Returns the new card by looking it up under its path, so use a different name for each
    // photo.
    InspectionMediaItem* AddPhoto(const QString& name) const
    {
        const QString path = QDir(dataFolder.path()).filePath(name);
        Strip().AddLocalPhoto(path, QImage(8, 6, QImage::Format_RGB888));
        return Strip().FindItemByPath(path);
    }

    std::vector<QString> Cards() const
    {
        std::vector<QString> names;
        for (const auto* card : Strip().Items()->All<InspectionMediaItem>()) {
            // A removed photo that was already uploaded may still be in the list as a hidden card
            // until the backend has answered. Only visible cards count here.
            if (card->GetNode()->IsActive())
                names.push_back(card->Name());
        }
        return names;
    }

    Ref<InspectionTaskCreationUI> ui;
    std::vector<QString> confirmed;
    std::vector<std::pair<QString, QString>> ended;
    std::vector<QString> added;
    std::vector<QString> removed;
};

TEST_F(FindingPanel, CreateModeAsksForATitleAloneAndFocusesItOneFrameLater)
{
    EXPECT_FALSE(ui->IsShown());
    EXPECT_FALSE(ui->panelRoot->IsActive());

    ui->ShowCreateMode();
    EXPECT_TRUE(ui->panelRoot->IsActive());
    EXPECT_FALSE(ui->AreDetailsShown());
    EXPECT_FALSE(ui->IsCancelShown());
    EXPECT_FALSE(ui->IsErrorShown()) << "no complaint before the first character";
    EXPECT_FALSE(ui->titleInputField->IsFocused());
    EXPECT_TRUE(ui->IsOutsideTapShown());

    // Focus arrives with the next frame, not inside ShowCreateMode, so the checks above see the
    // field unfocused and the tap area beside the panel still on.
    Frames();
    EXPECT_TRUE(ui->titleInputField->IsFocused());
    EXPECT_FALSE(ui->IsOutsideTapShown()) << "a tap beside the panel only ends the edit";

    ui->titleInputField->SetText("A");
    ui->titleInputField->SetText("");
    EXPECT_TRUE(ui->IsErrorShown());
    EXPECT_EQ(ui->titleFocusRing->color, Red);
    // The spaces count neither for the error nor for the report: the title is trimmed when the
    // edit ends.
    ui->titleInputField->SetText("  Rust on the door  ");
    EXPECT_FALSE(ui->IsErrorShown());
    ui->titleInputField->Deactivate();
    EXPECT_TRUE(ui->IsOutsideTapShown());
    EXPECT_EQ(confirmed, std::vector<QString>{"Rust on the door"});
    EXPECT_TRUE(ended.empty());
}

TEST_F(FindingPanel, ABlankTitleIsRefusedWithOrWithoutAValidator)
{
    ui->ShowCreateMode();
    Enter(*ui->titleInputField, "   ");
    EXPECT_TRUE(ui->IsErrorShown());
    EXPECT_FALSE(ui->ErrorMessage().isEmpty());
    EXPECT_EQ(ui->titleFocusRing->color, Red);

    // With the validator gone, the panel's own check has to refuse the blank title and supply its
    // message. Opening the panel again clears the error left from the first half.
    ui->titleInputField->GetComponent<InputFieldValidator>()->Destroy();
    ui->ShowCreateMode();
    EXPECT_FALSE(ui->IsErrorShown());
    Enter(*ui->titleInputField, "   ");
    EXPECT_EQ(ui->ErrorMessage(), "Title is required");
    EXPECT_EQ(ui->titleFocusRing->color, Red);
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(FindingPanel, EditModeReportsBothFieldsTrimmedAtTheEndOfEitherEdit)
{
    Await(ui->ShowEditMode("Aphids", "On the leaves", ""));
    EXPECT_TRUE(ui->AreDetailsShown());
    EXPECT_TRUE(ui->IsCancelShown());
    EXPECT_EQ(ui->titleInputField->Text(), "Aphids");

    Enter(*ui->titleInputField, " Aphids on bench 2 ");
    Enter(*ui->descriptionInputField, " Many ");
    // This change reports nothing by itself, but the description's edit below carries the title as
    // it stands at that moment.
    ui->titleInputField->SetText("");
    Enter(*ui->descriptionInputField, "Many, and ants");
    // The first pair still has the old description, since the title's edit ends before the
    // description is touched.
    const std::vector<std::pair<QString, QString>> expected = {
        {"Aphids on bench 2", "On the leaves"}, {"Aphids on bench 2", "Many"}, {"", "Many, and ants"}};
    EXPECT_EQ(ended, expected) << "the description's edit skips the title's check";
    EXPECT_TRUE(confirmed.empty());

    ui->Hide();
    ui->descriptionInputField->SetText("Gone");
    EXPECT_EQ(ended.size(), 3u) << "a closed panel reports nothing";
}

TEST_F(FindingPanel, TheDetailsOpenOnACreatedFindingWithoutClearingIt)
{
    ui->ShowCreateMode();
    Enter(*ui->titleInputField, "Leak");
    // Switches the open panel from creating to editing in place. The typed title has to survive,
    // because the next report sends it along with the description.
    ui->ShowDetailContainers();
    EXPECT_EQ(ui->CurrentMode(), InspectionTaskCreationUI::Edit);
    EXPECT_EQ(ui->titleInputField->Text(), "Leak");
    EXPECT_TRUE(ui->AreDetailsShown());
    Enter(*ui->descriptionInputField, "Under bench 3");
    EXPECT_EQ(ended, (std::vector<std::pair<QString, QString>>{{"Leak", "Under bench 3"}}));

    ui->ResetUI();
    EXPECT_FALSE(ui->IsShown());
    EXPECT_TRUE(ui->titleInputField->Text().isEmpty());
    EXPECT_TRUE(ui->descriptionInputField->Text().isEmpty());
}

TEST_F(FindingPanel, NewPhotosComeFirstAndOnlyAnUploadedOneIsReportedRemoved)
{
    OpenEdit();
    auto* first = AddPhoto("first.jpg");
    AddPhoto("second.jpg");
    EXPECT_EQ(added, (std::vector<QString>{"first.jpg", "second.jpg"}));
    // Cards show the newest photo first, whereas the added events keep the order of adding.
    EXPECT_EQ(Cards(), (std::vector<QString>{"second.jpg", "first.jpg"}));
    ASSERT_EQ(ui->GetPendingMedia().size(), 2u);
    EXPECT_EQ(ui->GetPendingMedia()[0].MimeType, "image/jpeg");

    // A card cannot be removed during its upload. The flag has to be taken back before the removal
    // below can work.
    first->ShowUploadLoading(true);
    EXPECT_FALSE(first->IsRemovable());
    first->Remove();
    EXPECT_EQ(Cards().size(), 2u) << "not while it uploads";
    first->MarkUploaded("attachment-1");
    first->ShowUploadLoading(false);
    first->Remove();
    // Pending media are kept in the order of adding, the reverse of the cards, so index 1 is
    // second.jpg. The first photo still holds index 0 although its card was just removed, because
    // its removal has not been answered yet.
    ui->FindMediaItemByPath(ui->GetPendingMedia()[1].Path)->Remove();
    EXPECT_TRUE(Cards().empty());
    // The second photo never got an attachment id, so it goes at once and nothing is reported for
    // it.
    EXPECT_EQ(removed, std::vector<QString>{"attachment-1"});

    // An uploaded photo leaves once the backend has removed it, and shows again when it has not.
    Strip().AnswerRemoval(0, "attachment-1", SaveOutcome::Refused);
    EXPECT_EQ(Cards(), std::vector<QString>{"first.jpg"});
    first->Remove();
    Strip().AnswerRemoval(0, "attachment-1", SaveOutcome::Saved);
    EXPECT_FALSE(Strip().HasPendingMedia());
    EXPECT_TRUE(Strip().Items()->All<InspectionMediaItem>().empty());
    // Bringing first.jpg back after the refusal must not announce it as added again.
    EXPECT_EQ(added.size(), 2u);

    AddPhoto("third.jpg");
    EXPECT_EQ(added.back(), "third.jpg") << "the count falls with a removal";
}

TEST_F(FindingPanel, AFindingsImagesFollowItsLocalPhotos)
{
    OpenEdit();
    AddPhoto("local.jpg");
    Await(Strip().LoadFromTaskAsync("101")); // an image, a video, a sound and a document
    // A second load adds to the strip instead of replacing it. Of the four attachments of task 101
    // the image alone gets a card, so with one from task 102 and the local photo there are three.
    Await(Strip().LoadFromTaskAsync("102"));
    const auto cards = Strip().Items()->All<InspectionMediaItem>();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->IsLocal());
    EXPECT_FALSE(cards[1]->IsLocal());
    EXPECT_FALSE(cards[2]->IsRemovable()) << "an attachment is not removed here";
    EXPECT_EQ(cards[2]->RemoteAttachment()->Filetype, "image");
    // The cards are there as soon as the list is, with a spinner until their thumbnails arrive;
    // the wait below covers that second step.
    EXPECT_TRUE(cards[2]->IsSpinning());
    EXPECT_TRUE(WaitUntil([&] { return !cards[1]->IsSpinning() && !cards[2]->IsSpinning(); }));
    EXPECT_FALSE(cards[2]->ThumbnailViewer()->RawImage().isNull());

    for (const auto* id : {"", "eleven", "-1"})
        Await(Strip().LoadFromTaskAsync(id));
    EXPECT_EQ(Strip().Items()->Count(), 3);
    // The count stays at the two loads above, so none of the ids in the loop led to a request.
    EXPECT_EQ(sandbox.Requests("RetrieveAttachments").size(), 2u);
}

TEST_F(FindingPanel, AListThatArrivesAfterTheStripWasClearedIsDropped)
{
    OpenEdit();
    sandbox.AddFault({.operation = "RetrieveAttachments", .hold = true});
    const auto loading = Strip().LoadFromTaskAsync("102");
    // The strip may be cleared only once the request is held by the backend; cleared any earlier,
    // the test would not cover an answer that arrives late.
    ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() == 1; }));
    Strip().Clear();
    sandbox.Release();
    Await(loading);
    EXPECT_EQ(Strip().Items()->Count(), 0);

    // A lost connection is logged and leaves the strip as it was, including the local photo.
    sandbox.AddFault({.operation = "RetrieveAttachments", .drop = true});
    AddPhoto("kept.jpg");
    Await(Strip().LoadFromTaskAsync("102"));
    EXPECT_EQ(Cards(), std::vector<QString>{"kept.jpg"});
    EXPECT_TRUE(log.Contains("Not shown: Request Error: Failed to Communicate with Server"));
}

TEST_F(FindingPanel, AnAttachmentsThumbnailFallsBackToItsOtherAddresses)
{
    OpenEdit();
    const struct {
        AttachmentData attachment;
        // Without a value the first state is left open and only the end is checked: no spinner and
        // no image.
        std::optional<bool> spinning;
    } cases[] = {
        {{.Id = "a", .Source = "https://127.0.0.1:1/none.jpg"}, true},
        {{.Id = "b"}, false},
        {{.Id = "c", .Source = "file:///etc/hostname"}, std::nullopt},
    };
    for (const auto& [attachment, spinning] : cases) {
        auto* card = Strip().Items()->Add<InspectionMediaItem>();
        card->SetupRemote(attachment);
        // The first state is checked right after SetupRemote, before a frame can let the load
        // fail. A card without any address has nothing to wait for and never starts to spin.
        if (spinning)
            EXPECT_EQ(card->IsSpinning(), *spinning) << attachment.Id.toStdString();
        EXPECT_TRUE(WaitUntil([&] { return !card->IsSpinning(); })) << "a failed thumbnail stops its spinner";
        EXPECT_TRUE(card->ThumbnailViewer()->RawImage().isNull());
    }
}

TEST_F(FindingPanel, ACaptureWithoutACameraOrAViewChangesNothing)
{
    OpenEdit();
    // Without a camera the capture stops at a log line and does not go on to the photo error,
    // which belongs to the second half.
    Strip().CapturePhoto();
    EXPECT_TRUE(log.Contains("[InspectionMediaGallery] No camera found for capture"));
    EXPECT_FALSE(log.Contains("Photo Failed"));

    // Now there is a camera, so the capture starts and fails later on. The strip from the first
    // panel is still the one asked.
    LoadQml("import Tillora.Runtime; import Tillora.Scene3D; Panel { Node3D { Camera {} } }");
    Frames();
    Strip().CapturePhoto();
    // The capturing flag has to fall after a failure as well, and no card may be left behind.
    ASSERT_TRUE(WaitUntil([&] { return !Strip().property("capturing").toBool(); }));
    EXPECT_TRUE(log.Contains("Not shown: Photo Failed: Could not capture photo"));
    EXPECT_EQ(Strip().Items()->Count(), 0);
}

} // namespace
