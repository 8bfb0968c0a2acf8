/*
 * Loads pictures from bytes, local files and a test server, and checks the pixels, the status
 * codes and the number of requests. The fixture turns the viewer's success and failure events into
 * one list of outcomes; a test starts a load and then takes its single outcome, which empties the
 * list for the next load. The server's answers must be registered before the load that asks for
 * them. The last test goes through the Picture element in a window instead of the fixture's
 * viewer.
 */
#include "engine/net/Http.h"
#include "support/HttpServer.h"
#include "support/WindowTest.h"
#include "toolkit/media/pictures/SmartImageViewer.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryFile>

using namespace Tillora;

namespace {

QByteArray Encoded(const QImage& image, const char* format = "png")
{
    QBuffer buffer;
    image.save(&buffer, format, 95);
    return buffer.data();
}

QImage Filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// A black JPEG of 80 x 40 whose first stored corner is white, with an EXIF orientation.
QByteArray MarkedPhoto(char orientation)
{
    QImage image = Filled({80, 40}, Qt::black);
    // The painter is a temporary, so painting has ended before the image is encoded.
    QPainter(&image).fillRect(0, 0, 16, 16, Qt::white);
    QByteArray exif =
        QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100000000 00000000");
    exif[29] = orientation;
    // Offset 2 is right behind the two-byte marker that starts a JPEG, where a metadata segment
    // may stand.
    return Encoded(image, "jpeg").insert(2, exif);
}

class PictureTest : public Testing::WindowTest {
protected:
    PictureTest()
    {
        viewer->OnImageOpenedSuccessfully.Add(viewer, [this] { outcomes.push_back(StatusCodes::Ok); });
        viewer->OnImageFailedToOpen.Add(viewer, [this](StatusCodes code) { outcomes.push_back(code); });
    }

    // Waits for the load to end and insists on exactly one report, so a load that reports both
    // success and failure, or reports twice, is noticed. With no report at all, at(0) throws.
    StatusCodes Outcome()
    {
        EXPECT_TRUE(WaitUntil([this] { return !viewer->IsLoading(); }));
        EXPECT_EQ(outcomes.size(), 1);
        return std::exchange(outcomes, {}).at(0);
    }

    Testing::HttpServer server;
    SmartImageViewer* viewer = Spawn<SmartImageViewer>();
    std::vector<StatusCodes> outcomes;
};

TEST_F(PictureTest, EveryOrientationComesOutUpright)
{
    // Where the white corner must end up, 4 pixels in from the edges: 80 - 1 - 4 = 75 and 40 - 1 -
    // 4 = 35. Orientations 5 to 8 swap the sides, so 6 puts the mark at the top right of a 40 x 80
    // picture, at (35, 4). 9 is outside the defined values and leaves the picture as stored.
    const QPoint markAfterTurn[] = {{4, 4}, {75, 4}, {75, 35}, {4, 35}, {4, 4}, {35, 4}, {35, 75}, {4, 75}, {4, 4}};
    for (char orientation = 1; orientation <= 9; ++orientation) {
        SCOPED_TRACE(int(orientation));
        viewer->LoadImageFromBytes(MarkedPhoto(orientation));
        ASSERT_EQ(Outcome(), StatusCodes::Ok);
        EXPECT_EQ(viewer->RawImage().width(), orientation >= 5 && orientation <= 8 ? 40 : 80);
        // JPEG is lossy, so the mark is only required to be bright, not pure white.
        EXPECT_GT(viewer->RawImage().pixelColor(markAfterTurn[orientation - 1]).lightness(), 200);
    }
}

TEST_F(PictureTest, BadPicturesFailWithTheirCode)
{
    const QByteArray png = Encoded(Filled({64, 64}, Qt::red));
    QByteArray huge = Encoded(Filled({8, 8}, Qt::red), "jpeg");
    // Five bytes past the start of the frame header come height and width, two bytes each. Both
    // become 0xf0f0, so a tiny file claims to be 61680 x 61680.
    huge.replace(huge.indexOf("\xff\xc0") + 5, 4, "\xf0\xf0\xf0\xf0");
    // The refused answer carries a good picture, so the status alone must decide. The PNG cut to
    // 70 bytes still has its header, so it passes the metadata step and fails on decoding.
    const std::pair<Testing::HttpServer::Answer, StatusCodes> cases[] = {
        {{.body = png, .status = 403}, StatusCodes::FailedToRetrieveFileFromURL},
        {{.body = QByteArray(SmartMediaUtils::LargestPictureBytes * 2, 'x')}, StatusCodes::FailedToRetrieveFileFromURL},
        {{.body = ""}, StatusCodes::FailedToReadMetadata},
        {{.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"},
         StatusCodes::FailedToReadMetadata},
        {{.body = png.left(70)}, StatusCodes::FailedToLoad},
        {{.body = huge}, StatusCodes::FailedToLoad},
    };
    for (const auto& [answer, code] : cases) {
        server.On("/picture", answer);
        viewer->LoadImage(server.Url("/picture?signature=secret"));
        EXPECT_EQ(Outcome(), code);
        EXPECT_TRUE(viewer->HasFailed());
    }
    // The query of an address must stay out of the log, even when its load fails.
    EXPECT_FALSE(log.Contains("secret"));
    viewer->LoadImage("ftp://example.test/leaf.png");
    EXPECT_EQ(Outcome(), StatusCodes::FileNotFound);
}

TEST_F(PictureTest, AnAddressFromTheBackendNeverOpensALocalFile)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(MarkedPhoto(1));
    file.close();
    // The same file is tried as a plain path and as a file address. SetSource must refuse both,
    // while LoadImage opens it, which shows that the file itself is readable.
    for (const QString& address : {file.fileName(), QString("file://" + file.fileName())}) {
        viewer->SetSource(address);
        EXPECT_EQ(Outcome(), StatusCodes::FailedToRetrieveFileFromURL);
    }
    viewer->LoadImage(file.fileName());
    EXPECT_EQ(Outcome(), StatusCodes::Ok);
}

TEST_F(PictureTest, ANewLoadCancelsASlowerOne)
{
    server.On("/slow", {.body = Encoded(Filled({8, 8}, Qt::red)), .hold = true});
    server.On("/quick", {.body = Encoded(Filled({8, 8}, Qt::green))});
    viewer->LoadImage(server.Url("/slow"));
    // Without this wait the slow request might not have reached the server, and there would be
    // nothing under way to cancel.
    ASSERT_TRUE(WaitUntil([this] { return !server.Requests().empty(); }));
    viewer->LoadImage(server.Url("/quick"));
    EXPECT_EQ(Outcome(), StatusCodes::Ok);

    server.Release();
    // A full round trip after the release gives the late answer time to arrive; it must neither
    // replace the green picture nor add an outcome.
    Await(Engine::HttpClient().Get(server.Url("/quick")));
    EXPECT_EQ(viewer->RawImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(PictureTest, AThumbnailIsDecodedAtItsSizeAndFetchedOnceForACardThatIsBuiltAgain)
{
    server.On("/field", {.body = Encoded(Filled({2000, 1000}, Qt::green))});
    Show(QString(R"(
        import QtQuick
        import Tillora.Runtime
        import Tillora.Toolkit
        Panel { Loader { id: card; sourceComponent: Picture { width: 100; height: 100; source: "%1" } } })")
             .arg(server.Url("/field")));
    // Looked up anew on each call, since the Loader makes a new item when it is switched on again.
    const auto picture = [this] { return Get("card")->property("item").value<QObject*>(); };
    ASSERT_TRUE(WaitUntil([&] { return picture()->property("ready").toBool(); }));
    // The 2:1 shape is kept, at far fewer pixels than the 2000 x 1000 that were sent.
    EXPECT_EQ(picture()->property("viewer").value<SmartImageViewer*>()->RawImage().size(), QSize(256, 128));
    // Fitted inside the square card, the picture would cover only y 25 to 75. Green at y = 5 means
    // that it fills the card.
    EXPECT_EQ(window->grabWindow().pixelColor(50, 5), QColor(Qt::green));

    Get("card")->setProperty("active", false);
    Get("card")->setProperty("active", true);
    // Checked without waiting: the rebuilt card must have its picture at once, from what was
    // already fetched.
    EXPECT_TRUE(picture()->property("ready").toBool());
    EXPECT_EQ(server.Requests().size(), 1);
}

} // namespace
