/*
 * Puts emoji into a task's title, a comment and a facility's name, and checks that the fonts can
 * draw them wherever they then show. Fill enters each text; SeeDrawn waits for it, has Undrawn
 * search the window's whole item tree, and saves a screenshot.
 */
#include "DetailsJourney.h"

#include <QQuickItem>
#include <QTextLayout>

namespace Testing {
namespace {

const QString Comment = "Ripe 🍅 on bench 3, seedlings 🌱 up";
const QString Title = "Pick the 🍅 on bench 3";
const QString Facility = "Tomato Greenhouse 🌿";

/// The texts on screen with a character that no font draws: it would show as a box.
QStringList Undrawn(const QQuickItem* item)
{
    QStringList undrawn;
    if (!item->isVisible() || item->opacity() == 0)
        return undrawn;
    const QString text = item->property("text").toString();
    const QVariant font = item->property("font");
    if (!text.isEmpty() && font.canConvert<QFont>()) {
        QTextLayout layout(text, font.value<QFont>());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph 0 is the one that TrueType and OpenType fonts keep for a missing character.
            // The runs already include Qt's fallback fonts, so a 0 means that none of those had it
            // either.
            if (run.glyphIndexes().contains(0))
                undrawn.append(text);
        }
    }
    for (const QQuickItem* child : item->childItems())
        undrawn += Undrawn(child);
    return undrawn;
}

class Emoji : public DetailsJourney {
protected:
    void SeeDrawn(const QString& text, const QString& screen)
    {
        See(text);
        // Comparing with an empty list makes a failure print the texts concerned, and the
        // screenshot is still taken.
        EXPECT_EQ(Undrawn(Window()->contentItem()), QStringList()) << screen.toStdString();
        Screenshot("emoji-" + screen);
    }
};

TEST_F(Emoji, AreDrawnInCommentsTitlesCardsAndFacilityNames)
{
    OpenTasks();
    OpenTask(108);
    Fill("Task title", Title);
    WaitForRequest("UpdateTask");
    Tap("Comments");
    Fill("Write a comment", Comment);
    SeeDrawn(Comment, "comment");

    Tap("Back");
    SeeDrawn(Title, "card");

    Tap("Organization");
    Tap("Tomato Greenhouse");
    Fill("Facility name", Facility);
    WaitForRequest("UpdateProject");
    SeeDrawn(Facility, "facility");
}

} // namespace
} // namespace Testing
