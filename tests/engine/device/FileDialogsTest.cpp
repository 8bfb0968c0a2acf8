/*
 * Works the file dialogs as a user would: a request opens a modal window, the test finds an item
 * by its visible text, clicks it and then awaits the answer. A request returns before the choice
 * is made, so the window has to be worked between the request and Await. A temporary home folder
 * supplies the files and receives the exports.
 */
#include "engine/device/FileDialogs.h"

#include "support/WindowTest.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Engine;

/// Drawn in software, Qt's own dialog keeps the textures of its icons after its window has closed.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer reads one pattern per line and ignores a leak when the pattern matches a
    // function or library in its allocation stack.
    return "leak:libQt6Quick.so\nleak:QImageData::create\nleak:QPixmap::fromImage\nleak:ExternalRefCountData::"
           "getAndRef\n";
}

namespace {

/// Works the dialog that stands in for the desktop's, in a home folder of its own.
class DesktopDialogs : public Testing::WindowTest {
protected:
    DesktopDialogs()
    {
        qputenv("HOME", home.path().toUtf8());
        Show("import Tillora.Runtime; Panel {}");
    }
    ~DesktopDialogs() override { qputenv("HOME", formerHome); }

    // A failed ASSERT_TRUE leaves only this function, not the test that called it.
    void Write(const QString& name, const QByteArray& content)
    {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Read(const QString& name)
    {
        QFile file(home.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
    }

    // Searches depth first and passes over a hidden child with all that lies below it. The item
    // given is itself matched without a look at its visibility.
    static QQuickItem* Find(QQuickItem* item, const QString& value)
    {
        if (item->property("text").toString() == value)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (auto* found = child->isVisible() ? Find(child, value) : nullptr)
                return found;
        }
        return nullptr;
    }

    QQuickWindow* Dialog() { return Ref(qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow())).operator->(); }

    QQuickItem* Shown(const QString& value)
    {
        Dialog()->grabWindow(); // lays it out
        return Find(Dialog()->contentItem(), value);
    }

    void TapOn(const QString& value)
    {
        ASSERT_TRUE(WaitUntil([&] { return Shown(value); })) << value.toStdString();
        // Found afresh after the wait. Its centre is mapped to the scene, whose coordinates are
        // those that mouseClick expects for the window.
        const QQuickItem* item = Shown(value);
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        QTest::mouseClick(Dialog(), Qt::LeftButton, {}, centre);
    }

    // Read while the members are initialised, before the constructor's body replaces HOME.
    const QByteArray formerHome = qgetenv("HOME");
    QTemporaryDir home;
};

} // namespace

TEST_F(DesktopDialogs, OffersTheMatchingFilesAndGivesThePick)
{
    Write("a.png", "");
    Write("b.JPG", "");
    Write("c.pdf", "");

    const auto picture =
        FileDialogs::Current().PickFromGallery(MediaKind::Image, "Select File", FileDialogs::Selection::Single);
    TapOn("b.JPG");
    // The image filter lets b.JPG through in spite of its capitals and keeps the PDF out.
    EXPECT_FALSE(Shown("c.pdf"));
    TapOn("Open");
    EXPECT_EQ(Await(picture), QStringList{home.filePath("b.JPG")});

    const auto documents = FileDialogs::Current().PickFiles({"application/pdf"}, FileDialogs::Selection::Multiple);
    TapOn("c.pdf");
    TapOn("Open");
    EXPECT_EQ(Await(documents), QStringList{home.filePath("c.pdf")});
}

TEST_F(DesktopDialogs, CancellingOrClosingGivesNothing)
{
    Write("c.pdf", "");
    const auto cancelled = FileDialogs::Current().PickFiles({"application/pdf"}, FileDialogs::Selection::Single);
    TapOn("Cancel");
    EXPECT_EQ(Await(cancelled), QStringList());

    const auto escaped = FileDialogs::Current().Export(home.filePath("c.pdf"));
    // The key goes to the window that is modal at that moment, so the dialog must be up first.
    ASSERT_TRUE(WaitUntil([&] { return Shown("c.pdf"); }));
    QTest::keyClick(Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(Await(escaped));

    const auto closed = FileDialogs::Current().Export(home.filePath("c.pdf"));
    Dialog()->close();
    EXPECT_FALSE(Await(closed));
}

TEST_F(DesktopDialogs, ExportsACopyAndOverwritesNothingUnasked)
{
    QDir(home.path()).mkdir("cache");
    Write("cache/map.pdf", "new");
    Write("notes.pdf", "mine");

    // The name is proposed without its cache folder, so the copy lands in the home folder itself.
    const auto proposed = FileDialogs::Current().Export(home.filePath("cache/map.pdf"));
    ASSERT_TRUE(WaitUntil([&] { return Shown("notes.pdf"); }));
    TapOn("Save");
    EXPECT_TRUE(Await(proposed));
    EXPECT_EQ(Read("map.pdf"), "new");

    // notes.pdf already exists, so the export still succeeds but goes to notes (2).pdf, and the
    // file there keeps its content.
    const auto ontoAnother = FileDialogs::Current().Export(home.filePath("cache/map.pdf"));
    TapOn("notes.pdf");
    TapOn("Save");
    EXPECT_TRUE(Await(ontoAnother));
    EXPECT_EQ(Read("notes.pdf"), "mine");
    EXPECT_EQ(Read("notes (2).pdf"), "new");
}
