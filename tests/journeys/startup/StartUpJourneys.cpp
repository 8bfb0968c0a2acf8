/*
 * Walks through the start-up screen and the gallery pages, taking pictures on the way. The gallery
 * pages write what happened to them on the screen, such as an answer or a count, and the tests
 * read that text back.
 */
#include "journeys/support/Journey.h"
#include "toolkit/animation/Animators.h"

namespace Tillora {

using StartUpTour = Testing::Journey;
using Gallery = Testing::Journey;

TEST_F(StartUpTour, LogoAndDeveloperPages)
{
    StartApp({.developerPages = true});
    WaitUntil("the logo", [this] { return Sees("Tillora") && Find<AlphaAnimator>()->Target()->opacity() == 1; });
    Snapshot("start-up");
    See("Developer pages");
    Screenshots("developer-pages");

    OpenDeveloperPage("Gallery: controls");
    Screenshots("gallery-controls");
    Press(Qt::Key_Escape);
    OpenDeveloperPage("Gallery: animators");
    Tap("Play all");
    Screenshots("gallery-animators");
}

TEST_F(StartUpTour, ToastsOverlayAndDialogs)
{
    OpenDeveloperPage("Gallery: feedback");
    Tap("Negative toast");
    See("Request Error");
    Snapshot("toast");
    // Closes the toast as well, because a toast is noted only on closing, and takes it off the
    // journey's record.
    SeeToast("Request Error");

    Tap("Loading overlay");
    See("Fetching the harvest plan");
    Snapshot("loading-overlay");

    Tap("Confirmation");
    Screenshots("popup-confirm");
    Press(Qt::Key_Escape);
    See("Answer: no");

    Tap("Input with colour");
    See("Must be at least 2 characters");
    Type("Irrigation");
    Tap("Colour 3");
    Screenshots("popup-colour-input");
    Tap("Confirm");
    See("Answer: Irrigation, #6db8ff");

    Tap("No connection");
    Screenshots("popup-no-connection");
    Tap("Retry");
    SeeNo("Retry");
}

TEST_F(Gallery, AnEditEndsExactlyOnceHoweverItIsLeft)
{
    OpenDeveloperPage("Gallery: controls");
    Fill("E-mail", "ana @farm.example");
    See("ana@farm.example");
    // The count runs on through the test: Fill makes it 1, a tap on another control 2, Escape 3
    // and Tab 4. An edit that ended twice would leave it one too high.
    See("Edits ended: 1");

    Tap("E-mail");
    Tap("Primary");
    See("Edits ended: 2");

    Tap("E-mail");
    Press(Qt::Key_Escape);
    See("Edits ended: 3");

    Tap("E-mail");
    Press(Qt::Key_Tab);
    See("Edits ended: 4");
}

TEST_F(Gallery, ReadOnlyInputsAndCardsTellGesturesApart)
{
    OpenDeveloperPage("Gallery: controls");
    Tap("Step");
    // Typed after a mere tap, this must not end up in the input; the check for it comes after the
    // real edit.
    Type("lost");
    Fill("Step", "Check the valves");
    See("Check the valves");
    EXPECT_FALSE(Sees("*lost*"));

    Tap("Tap or hold");
    See("Tapped");
    Hold("Tap or hold");
    See("Held");
}

} // namespace Tillora
