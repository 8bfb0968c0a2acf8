/*
 * Drives the file pickers and the downloader with scripted dialogs, a test HTTP server and a
 * temporary folder as the data root. A download runs from the server through the downloader's
 * status text and panel to the export dialog, and the tests break it off at different points by
 * refusal, failure, stall or dismissal. The count of dialogs shown tells a refusal before the
 * dialog from a cancel within it.
 */
#include "core/files/FileDownloader.h"
#include "core/files/FileIO.h"
#include "engine/device/DataPaths.h"
#include "support/HttpServer.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedFileDialogs.h"

#include <QTemporaryDir>

using namespace Tillora;

namespace {

class Files : public Testing::RuntimeTest {
protected:
    Files()
    {
        Engine::DataPaths::SetRoot(folder.path());
        server.On("/map.pdf", {.body = "the map"});
        server.On("/slow.pdf", {.body = QByteArray(1000, 'x'), .hold = true});
    }
    // The root is set through a static call and would outlive the fixture, pointing at a folder
    // that is removed with it.
    ~Files() override { Engine::DataPaths::SetRoot({}); }

    Async<> StartSlowDownload()
    {
        // Returns the handle of a download still under way, with 500 of the 1000 held bytes
        // reported as received.
        const auto download = downloader->StartDownload(server.Url("/slow.pdf"));
        EXPECT_TRUE(WaitUntil([&] { return downloader->statusText == "Downloading... 50%"; }));
        return download;
    }

    QTemporaryDir folder;
    Testing::HttpServer server;
    Testing::ScriptedFileDialogs dialogs;
    Ref<FileDownloader> downloader = Spawn<FileDownloader>();
};

} // namespace

TEST_F(Files, PicksAreDescribedByTheirExtension)
{
    // Case does not matter, only the last dot counts, and a dot in the folder's name makes no
    // extension.
    const std::vector<MediaResult> expected{
        {"/a/photo.JPG", "photo.JPG", "image/jpeg", MediaType::image},
        {"/a/report.v2.PDF", "report.v2.PDF", "application/pdf", MediaType::document},
        {"/a/song.m4a", "song.m4a", "audio/mp4", MediaType::audio},
        {"/a/clip.mov", "clip.mov", "video/quicktime", MediaType::video},
        {"/a.png/notes", "notes", "application/octet-stream", MediaType::unknown},
    };
    for (const auto& file : expected)
        dialogs.picks.append(file.Path);
    EXPECT_TRUE(Await(FileIO::PickMultipleDocumentsAsync()) == expected);
}

TEST_F(Files, ACancelledOrRefusedPickIsEmpty)
{
    EXPECT_EQ(Await(FileIO::PickDocumentAsync()).Path, "");
    EXPECT_TRUE(log.Contains("Document selection cancelled."));

    dialogs.picks = {"/a/photo.png"};
    dialogs.grantsPermission = false;
    EXPECT_EQ(Await(FileIO::PickImageAsync()).Path, "");
    EXPECT_TRUE(log.Contains("Media access permission denied"));
    // Only the cancelled pick opened a dialog, as the refusal comes before it.
    EXPECT_EQ(dialogs.dialogsShown, 1);
}

TEST_F(Files, APictureIsDecodedByItsContent)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder.filePath("really-png.jpg"), "PNG"));

    EXPECT_EQ(Await(FileIO::LoadTextureFromFileAsync(folder.filePath("really-png.jpg"))).width(), 3);
    EXPECT_TRUE(Await(FileIO::LoadTextureFromFileAsync(folder.filePath("missing.png"))).isNull());
}

TEST_F(Files, ADownloadEndsInTheSaveDialog)
{
    // The slash in the query must not count, or the file would be named "b".
    Await(downloader->StartDownload(server.Url("/map.pdf?signature=a/b")));
    EXPECT_EQ(downloader->statusText, "File exported successfully!");
    EXPECT_TRUE(downloader->panelShown);
    EXPECT_EQ(dialogs.exported.at(0).name, "map.pdf");
    EXPECT_EQ(dialogs.exported.at(0).content, "the map");

    dialogs.acceptsExport = false;
    Await(downloader->StartDownload(server.Url("/map.pdf")));
    EXPECT_EQ(downloader->statusText, "Save operation cancelled or failed.");

    dialogs.grantsPermission = false;
    Await(downloader->StartDownload(server.Url("/map.pdf")));
    EXPECT_EQ(downloader->statusText, "Permission denied.");
    EXPECT_EQ(dialogs.dialogsShown, 2);
}

TEST_F(Files, AFailedDownloadSaysSoForTwoSeconds)
{
    for (const QString& url : {server.Url("/missing"), QString("file:///etc/hostname"), QString("map.pdf")}) {
        downloader->StartDownload(url);
        ASSERT_TRUE(WaitUntil([&] { return downloader->statusText.startsWith("Error: Download Error: "); }));
        // The message still stands after 1.9 seconds and is gone after 2.1, which brackets the two
        // seconds.
        Advance(1.9);
        EXPECT_TRUE(downloader->isDownloading);
        Advance(0.2);
        EXPECT_FALSE(downloader->isDownloading);
    }
    EXPECT_EQ(dialogs.dialogsShown, 0);
}

TEST_F(Files, AStalledDownloadRefusesOthersOnlyUntilItTimesOut)
{
    const auto stalled = StartSlowDownload();
    // Refused at once: its handle is already done, and the status of the running download stays.
    EXPECT_TRUE(downloader->StartDownload(server.Url("/map.pdf")).IsDone());
    EXPECT_EQ(downloader->statusText, "Downloading... 50%");

    Advance(downloader->stallSeconds + 3);
    EXPECT_TRUE(stalled.IsDone());
    Await(downloader->StartDownload(server.Url("/map.pdf")));
    EXPECT_EQ(dialogs.exported.size(), 1u);
}

TEST_F(Files, DismissingThePanelBreaksTheDownloadOff)
{
    const auto download = StartSlowDownload();
    downloader->Dismiss();
    Await(download);
    EXPECT_FALSE(downloader->panelShown || downloader->isDownloading);
    EXPECT_EQ(dialogs.dialogsShown, 0);
}

TEST_F(Files, TheAddressCannotChooseTheFolder)
{
    // Escapes are decoded before the name is cut at slashes and backslashes, so %2F and %5C
    // separate folders too. An empty name or "..", even with a zero character between the dots,
    // gives way to "download". The long name is cut to 200 bytes of UTF-8 with its extension kept:
    // 98 letters of two bytes each, plus four for ".pdf".
    const std::pair<QString, QString> cases[] = {
        {"/a/My%20Map.pdf#x", "My Map.pdf"},
        {"/a%0A%2F..%2F..%2Fevil", "evil"},
        {"/a%5C..%5Cevil", "evil"},
        {"/a/%2E%2E", "download"},
        {"/.%00.", "download"},
        {"/a/", "download"},
        {"", "download"},
        {'/' + QString(300, u'ü') + ".pdf", QString(98, u'ü') + ".pdf"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(FileDownloader::FileNameOf("https://host" + path), name);
}
