/*
 * Cuts the session off while a comment or a photo is being sent, and checks that the user is told
 * on the login page and that nothing reached the backend. The tokens expire only after the tab has
 * loaded, so that the refusal hits the user's own work and not the loading of the page.
 */
#include "SignInJourney.h"
#include "core/EventBus.h"
#include "engine/json/Json.h"
#include "support/ScriptedFileDialogs.h"

#include <QImage>

using namespace Tillora;

namespace {

const QString Comment = "Filter cartridge replaced, pressure back at 2.4 bar.";

/// The identity server refuses to renew the session while the user's work is on its way.
class CutOff : public SignInJourney {
protected:
    // Opens the task by raising its event, so its row need not be in sight in the list. The waits
    // before and after let both pages finish loading before the tab is tapped.
    void OpenTab(quint64 taskId, const QString& tab)
    {
        Tap("Tasks");
        See("Create Task");
        WaitUntilLoaded();
        Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
        See(QString("Task #%1").arg(taskId));
        WaitUntilLoaded();
        Tap(tab);
    }

    QString Draft() { return See("Write a comment")->property("text").toString(); }

    // Searches the whole serialized state, so the text is found wherever it was stored. It has to
    // be text that serializing leaves as it is.
    bool StoredAtTheBackend(const QString& content) const
    {
        return QString::fromUtf8(sandbox.State().Serialize()).contains(content);
    }
};

} // namespace

TEST_F(CutOff, ACommentCutOffIsToldAndGivenBackToItsWriterAlone)
{
    StartSignedIn("worker");
    OpenTab(104, "Comments");
    See("The new cartridge came this morning.");
    sandbox.ExpireTokens(true);
    Fill("Write a comment", Comment);

    SeeLoginPage();
    See("The change could not be saved.");
    Snapshot("signed-out-comment-told");
    // The toasts come in order: first the change that failed, then the draft that was kept.
    EXPECT_EQ(SeeToast("Request Error"), "The change could not be saved.");
    EXPECT_EQ(SeeToast("Request Error"),
              "You were signed out. Your unsent comment is kept as a draft for your next "
              "sign-in.");
    SignInOnLoginPage("worker");
    OpenTab(104, "Comments");
    See("The new cartridge came this morning.");
    WaitUntil("the draft", [this] { return Draft() == Comment; });
    EXPECT_FALSE(StoredAtTheBackend(Comment));

    Tap("Account");
    Tap("Log out");
    SignInOnLoginPage("owner");
    OpenTab(104, "Comments");
    See("The new cartridge came this morning.");
    // The same task is open on the same device, but the draft belongs to the worker, so the owner
    // finds an empty box.
    EXPECT_EQ(Draft(), QString());
}

TEST_F(CutOff, APhotoCutOffIsToldOnTheLoginPage)
{
    Testing::ScriptedFileDialogs dialogs;
    QTemporaryDir files;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The scripted dialog hands out this path when the app asks for a photo, so it is set, and a
    // real picture written to it, before the button is tapped.
    dialogs.picks.append(files.filePath("pump.png"));
    picture.save(dialogs.picks.last(), "PNG");

    StartSignedIn("worker");
    OpenTab(104, "Attachments");
    See("No attachments yet.");
    sandbox.ExpireTokens(true);
    Tap("Add attachment");
    Tap("Choose photos and videos");

    SeeLoginPage();
    See("pump.png was not uploaded. Please add it again.");
    EXPECT_EQ(SeeToast("Upload Failed"), "pump.png was not uploaded. Please add it again.");
    SignInOnLoginPage("worker");
    OpenTab(104, "Attachments");
    See("No attachments yet.");
    EXPECT_FALSE(StoredAtTheBackend("pump.png"));
}
