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
        StartTyping("Write a comment");
        TypeReport();
        ExpectInReach({"Write a comment", "Send comment"});
        Screenshot(QString("keyboard-long-comment-%1").arg(size.width()));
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
        StartTyping("Ask about your farm");
        TypeReport();
        ExpectInReach({"Ask about your farm", "Send"});
        Screenshot(QString("keyboard-long-question-%1").arg(size.width()));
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
        StartTyping("Description");
        TypeReport();
        ExpectInReach({"Description"});
        Screenshot(QString("keyboard-long-description-%1").arg(size.width()));
        Press(Qt::Key_Tab);
        NextUpdate("Description");

        Tap("Add step");
        StartTyping("Describe the step");
        TypeReport();
        ExpectInReach({Report[0] + "*"});
        Screenshot(QString("keyboard-long-step-%1").arg(size.width()));
        Press(Qt::Key_Return); // the keyboard's own key: the step's buttons begin where its text does
        SeeToast("Task Step Created");

        Tap("Comments");
        Fill("Write a comment", "Needs two people");
        StartTyping("Needs two people", true);
        TypeReport();
        ExpectInReach({"Needs two people*"});
        Screenshot(QString("keyboard-long-edited-comment-%1").arg(size.width()));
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
        StartTyping("Facility description");
        TypeReport();
        ExpectInReach({"Facility description"});
        Screenshot(QString("keyboard-long-facility-description-%1").arg(size.width()));
        QuitApp();
    }
}

TEST_F(KeyboardReach, TheKeyboardGalleryKeepsALongTextAboveTheKeyboard)
{
    for (const QSize size : {Phone, Tablet}) {
        SCOPED_TRACE(size.width());
        OpenDeveloperPage("Gallery: keyboard");
        Resize(size);
        StartTyping("Just clears the keyboard");
        TypeReport();
        ExpectInReach({"Just clears the keyboard"});
        Screenshot(QString("keyboard-gallery-long-text-%1").arg(size.width()));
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
        StartTyping("Description");
        TypeReport();
        ExpectInReach({"Description"});
        Screenshot(QString("keyboard-long-finding-%1").arg(size.width()));
        Retype("Cracked along the frame");
    }
}

} // namespace
} // namespace Testing
