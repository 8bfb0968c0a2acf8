#include "journeys/support/ARJourney.h"
#include "journeys/support/OnScreenKeyboard.h"
#include "journeys/task_details/DetailsJourney.h"

namespace Testing {
namespace {

/// A field report of some three hundred words, as a person types it: a sentence at a time.
const QStringList Report = [] {
    QStringList sentences;
    for (int row = 1; row <= 15; ++row)
        sentences << QString("Row %1 is done: the drippers run, two stakes were loose and are tied again, and the "
                             "leaves look healthy. ")
                         .arg(row);
    return sentences;
}();

/// A phone's keyboard is up over the lower third of the screen while the user types.
template<class Screens>
class WithKeyboard : public Screens {
protected:
    /// Taps the input, twice where it reads as text until then, and waits until the screen has made room for it
    /// above the keyboard.
    void StartTyping(const QString& input, bool twice = false)
    {
        if (twice)
            this->DoubleTap(input);
        else
            this->Tap(input);
        this->WaitUntil("room for \"" + input + "\" above the keyboard",
                        [&] { return keyboard.Clears(this->See(input)); });
    }

    void TypeReport()
    {
        for (const QString& sentence : Report)
            this->Type(sentence);
    }

    /// Each waits until the screen is at rest, then must show wholly above the keyboard, with its text cursor.
    void ExpectInReach(const QStringList& labels)
    {
        for (const QString& label : labels) {
            const QQuickItem* item = this->See(label);
            const QRectF shown = OnScreenKeyboard::Shown(item);
            EXPECT_TRUE(keyboard.Clears(item)) << label.toStdString() << " shows from " << shown.top() << " to "
                                               << shown.bottom() << ", the keyboard begins at " << keyboard.Top(item);
        }
    }

    /// Types the report into `input`; then `inReach` must show above the keyboard. The screen is kept as `shot`.
    void TypeReportInto(const QString& input, const QStringList& inReach, const QString& shot, QSize size,
                        bool twice = false)
    {
        StartTyping(input, twice);
        TypeReport();
        ExpectInReach(inReach);
        this->Screenshot(QString("keyboard-long-%1-%2").arg(shot).arg(size.width()));
    }

    OnScreenKeyboard keyboard{340};
};

using KeyboardReach = WithKeyboard<DetailsJourney>;

TEST_F(KeyboardReach, ALongCommentKeepsItsFieldAndSendAboveTheKeyboard)
{
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        OpenTasks();
        Resize(size);
        OpenTask(101);
        Tap("Comments");
        See("about *");
        TypeReportInto("Write a comment", {"Write a comment", "Send comment"}, "comment", size);
        Tap("Send comment");
        See(Report[0] + "*");
        QuitApp();
    }
}

TEST_F(KeyboardReach, ALongQuestionToTheAssistantKeepsItsBoxAndSendAboveTheKeyboard)
{
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        OpenDeveloperPage("AI chat");
        Resize(size);
        See("Hello! I'm your AI assistant.*");
        TypeReportInto("Ask about your farm", {"Ask about your farm", "Send"}, "question", size);
        QuitApp();
    }
}

TEST_F(KeyboardReach, ALongDescriptionStepOrEditedCommentKeepsWhatIsTypedAboveTheKeyboard)
{
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        OpenTasks();
        Resize(size);
        OpenTask(101);
        WaitUntilLoaded();
        TypeReportInto("Description", {"Description"}, "description", size);
        Press(Qt::Key_Tab);
        NextUpdate("Description");

        Tap("Add step");
        TypeReportInto("Describe the step", {Report[0] + "*"}, "step", size);
        Press(Qt::Key_Return); // the keyboard's own key: the step's buttons begin where its text does
        SeeToast("Task Step Created");

        Tap("Comments");
        Fill("Write a comment", "Needs two people");
        TypeReportInto("Needs two people", {"Needs two people*"}, "edited-comment", size, true);
        QuitApp();
    }
}

TEST_F(KeyboardReach, ALongFacilityDescriptionStaysAboveTheKeyboard)
{
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        StartSignedIn();
        Resize(size);
        Tap("Tomato Greenhouse");
        See("Facility name");
        WaitUntilLoaded();
        TypeReportInto("Facility description", {"Facility description"}, "facility-description", size);
        QuitApp();
    }
}

TEST_F(KeyboardReach, TheKeyboardGalleryKeepsALongTextAboveTheKeyboard)
{
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        OpenDeveloperPage("Gallery: keyboard");
        Resize(size);
        TypeReportInto("Just clears the keyboard", {"Just clears the keyboard"}, "gallery", size);
        QuitApp();
    }
}

class FindingReach : public WithKeyboard<ARJourney> {
protected:
    void SetUp() override
    {
        ARJourney::SetUp();
        StartSignedIn();
        EnterAR();
        Scan(1);
        Tap("Field Inspection");
        Tap("Inspect the tomato rows");
    }
};

TEST_F(FindingReach, ALongFindingDescriptionStaysAboveTheKeyboard)
{
    PlaceFindingAt({0.4f, 0, -3.5f});
    Fill("Title", "Cracked pane");
    WaitForRequest("SetTaskPosition");
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        Resize(size);
        TypeReportInto("Description", {"Description"}, "finding", size);
        Retype("Cracked along the frame");
    }
}

} // namespace
} // namespace Testing
