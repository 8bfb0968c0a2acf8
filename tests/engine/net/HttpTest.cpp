/*
 * Sends requests through an HttpClient to a scripted server and checks both ends: what the server
 * recorded, and what the response, the progress callback and the file on disk show. An answer is
 * registered with On before the request that fetches it, and Await then yields the response.
 * SendHeld leaves an answer open at its half, so that a test can look at the state midway and then
 * pick the ending: release, cut, timeout or cancellation. Tests of failing downloads first write
 * "old" to the target and expect to read it back afterwards.
 */
#include "engine/net/Http.h"
#include "Compression.h"
#include "engine/net/Url.h"
#include "support/HttpServer.h"
#include "support/RuntimeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Engine;
using namespace Testing;
using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

// GoogleTest builds a new fixture for each test, so answers, default headers and recorded requests
// do not carry over, and Requests().at(0) is the test's own first request. The client is declared
// after the server and is therefore destroyed before it.
class HttpTest : public Testing::RuntimeTest {
protected:
    // Returns the full path, ready for saveTo or AddFile. The QFile closes on return, so the
    // content is written out before the caller uses the path. An existing file is overwritten.
    QString Write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    // A file that cannot be opened reads as "<missing>", so that it is not mistaken for an empty
    // one.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing>";
    }

    /// Sends `request` to an answer that stops halfway, and waits for that half.
    Async<HttpResponse> SendHeld(HttpRequest request)
    {
        server.On("/held", {.body = QByteArray(1000, 'x'), .hold = true});
        // Reset first: an earlier held request leaves 0.5 here, and the wait below would then end
        // before this request got its half.
        progress = 0;
        request.url = server.Url("/held");
        // This replaces a progress handler the caller may have set in `request`.
        request.onDownloadProgress = [this](double fraction) { progress = fraction; };
        auto sent = client.Send(std::move(request));
        // 500 of 1000 bytes give exactly 0.5, which a double holds without rounding, so the
        // comparison can be exact.
        EXPECT_TRUE(WaitUntil([&] { return progress == 0.5; }));
        return sent;
    }

    Testing::HttpServer server;
    HttpClient client;
    QTemporaryDir folder;
    double progress = 0;
};

TEST_F(HttpTest, PostsAFormWithDefaultHeadersAndReadsADeflatedAnswer)
{
    // qCompress puts a four-byte length before its zlib stream; mid(4) drops it and leaves what
    // the "deflate" encoding calls for.
    server.On("/token", {.body = qCompress("granted").mid(4), .headers = {{"Content-Encoding", "deflate"}}});
    // One default for each case: Organization is overridden by a request header in another letter
    // case, X-Client goes through unchanged, and X-Trace is removed by an empty value.
    client.defaultHeaders = {
        {"Organization", "a"}, {"X-Client", "app"}, {"X-Trace", "on"}, {"Accept-Encoding", "gzip"}};

    const auto response = Await(client.Send({.url = server.Url("/token"),
                                             .headers = {{"organization", "b"}, {"X-Trace", ""}},
                                             .body = HttpBytes::Form({{"z", "a+b &ü"}, {"a", ""}})}));

    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Text(), "granted");
    const auto& sent = server.Requests().at(0);
    // The request names no method; having a body makes it a POST.
    EXPECT_EQ(sent.method, "POST");
    // A literal plus becomes %2B and a space %20, so the two stay distinct, and ü becomes its
    // UTF-8 bytes C3 BC. The empty value keeps its "a=".
    EXPECT_EQ(sent.body, "z=a%2Bb%20%26%C3%BC&a=");
    EXPECT_EQ(sent.headers.Find("Organization"), "b");
    EXPECT_EQ(sent.headers.Find("X-Client"), "app");
    EXPECT_EQ(sent.headers.Find("X-Trace"), std::nullopt) << "an empty value leaves the field out";
    EXPECT_TRUE(sent.headers.Find("Accept-Encoding")->contains("gzip"));
}

TEST_F(HttpTest, TellsFailuresApartAndKeepsTheAddressOutOfThem)
{
    server.On("/cut", {.body = "0123456789", .drop = true});
    server.On("/denied", {.body = "who?", .status = 401});
    server.On("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // A file address given by the caller is an invalid request, while one reached through a
    // redirect counts as a failed connection.
    const std::pair<QString, HttpFailure> cases[] = {
        {server.Url("/missing"), HttpFailure::Status},
        {server.Url("/denied"), HttpFailure::Status},
        {server.Url("/cut"), HttpFailure::Connection},
        {server.Url("/local"), HttpFailure::Connection},
        {Testing::HttpServer::UnreachableUrl(), HttpFailure::Connection},
        {"file:///etc/passwd", HttpFailure::InvalidRequest},
        {"/etc/passwd", HttpFailure::InvalidRequest},
    };
    for (const auto& [url, failure] : cases) {
        // The query added to each address plays the secret: the error text must say something, yet
        // not repeat it.
        const auto response = Await(client.Get(url + "?signature=secret"));
        EXPECT_EQ(response.failure, failure) << url.toStdString();
        EXPECT_FALSE(response.error.isEmpty() || response.error.contains("secret")) << url.toStdString();
    }

    // No answer is registered for this path. The body of the error page stays readable although
    // the request failed.
    const auto missing = Await(client.Get(server.Url("/missing")));
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.body, "No such page");
    // The line break in the value would otherwise begin a header of its own, "C: d".
    EXPECT_EQ(Await(client.Send({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}})).failure,
              HttpFailure::InvalidRequest);
}

TEST_F(HttpTest, CredentialsDoNotFollowARedirectToAnotherServer)
{
    Testing::HttpServer other;
    other.On("/", {.body = "moved here"});
    // Both requests below get this same redirect; they differ only in the Authorization header.
    server.On("/", {.body = "see there", .status = 302, .headers = {{"Location", other.Url()}}});

    EXPECT_FALSE(Await(client.Send({.url = server.Url(), .headers = {{"Authorization", "Bearer t"}}})).IsSuccess());
    // This has to come before the second request, which does reach the other server.
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_EQ(Await(client.Get(server.Url())).Text(), "moved here");
}

TEST_F(HttpTest, SendsMultipartInOrderWithEscapedNames)
{
    server.On("/", {.status = 204});
    MultipartForm form;
    form.AddText("key", "k");
    // A file without content still has to yield its part.
    form.AddFile("empty", "e", "text/plain", Write("empty", ""));
    form.AddFile("file", "a\"\r\nX: ü.png", "image/png", Write("picture", "PIXELS"));

    EXPECT_TRUE(Await(client.Post(server.Url(), form)).IsSuccess());
    const auto body = server.Requests().at(0).body.toStdString();
    // Quotes and line breaks are percent-encoded, since they would end the name or start a new
    // header within the part; ü stays as plain UTF-8.
    EXPECT_THAT(body, HasSubstr("name=\"file\"; filename=\"a%22%0D%0AX: ü.png\"\r\n"));
    // One pattern across all three parts pins their order as well as their content, up to the
    // boundary after the last.
    EXPECT_THAT(body, ContainsRegex("name=\"key\"\r\n\r\nk\r\n.*name=\"empty\".*image/png\r\n\r\nPIXELS\r\n--"));

    // The same form is sent again with a file that does not exist, which fails as a file error and
    // not as a connection error.
    form.AddFile("gone", "g", "text/plain", folder.filePath("gone"));
    EXPECT_EQ(Await(client.Post(server.Url(), form)).failure, HttpFailure::File);
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWhenItIsWhole)
{
    const QString path = Write("model", "old");
    server.On("/cut", {.body = "0123456789", .drop = true});
    // One download breaks off midway, the other ends with an error page; neither may reach the
    // target.
    for (const char* failing : {"/cut", "/missing"})
        EXPECT_FALSE(Await(client.Send({.url = server.Url(failing), .saveTo = path})).IsSuccess());
    // The old file is the only one in the folder, so no partial download was left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"model"});

    const auto download = SendHeld({.saveTo = path});
    // Half of the new content has come by now, and the target still holds the old.
    EXPECT_EQ(Read(path), "old");
    server.Release();
    EXPECT_TRUE(Await(download).IsSuccess());
    EXPECT_EQ(Read(path), QByteArray(1000, 'x'));
    EXPECT_EQ(progress, 1);

    server.On("/", {.body = "new"});
    // The folders a and a/b do not exist yet; the download creates them.
    EXPECT_TRUE(Await(client.Send({.url = server.Url(), .saveTo = folder.filePath("a/b/c")})).IsSuccess());
    // `path` is a file, so nothing can be created below it.
    EXPECT_EQ(Await(client.Send({.url = server.Url(), .saveTo = path + "/below"})).failure, HttpFailure::File);
}

TEST_F(HttpTest, AnAnswerCutOffBeforeItsLengthFailsAndLeavesTheFile)
{
    // The connection closes once half of the body has come, which Qt at times takes for the end of the answer.
    const QString path = Write("model", "old");
    // Whether Qt takes the close for an end varies from run to run, so one round could pass by
    // luck.
    for (int round = 0; round < 4; ++round) {
        // A plain GET, a request with a body and a download to a file each have to notice the
        // missing half.
        for (const HttpRequest& request : {HttpRequest{}, {.body = HttpBytes::Json("{}")}, {.saveTo = path}}) {
            const auto sent = SendHeld(request);
            server.Cut();
            const auto response = Await(sent);
            EXPECT_EQ(response.failure, HttpFailure::Connection) << response.body.size() << " bytes taken for whole";
        }
    }
    EXPECT_EQ(Read(path), "old");

    // Answers that have no body by rule, to HEAD or with status 204, must not be taken for cut
    // ones.
    server.On("/empty", {.status = 204});
    EXPECT_TRUE(Await(client.Send({.url = server.Url("/held"), .method = "HEAD"})).IsSuccess());
    EXPECT_TRUE(Await(client.Get(server.Url("/empty"))).IsSuccess());
}

TEST_F(HttpTest, ACompressedAnswerCutOffBeforeItsEndFailsAndLeavesTheFile)
{
    const QByteArray gzipped = Compress(Readings(20000), Gzip);
    // In the first answer the connection breaks; in the second the transfer is complete and only
    // the gzip stream shows that something is missing.
    const Testing::HttpServer::Answer answers[] = {
        {.body = gzipped, .headers = {{"Content-Encoding", "gzip"}}, .drop = true},
        // The stream itself stops early, though the length fits it, as when an answer is sent in chunks.
        {.body = gzipped.left(gzipped.size() / 2), .headers = {{"Content-Encoding", "gzip"}}},
    };
    const QString path = Write("model", "old");
    for (const auto& answer : answers) {
        server.On("/cut", answer);
        for (const HttpRequest& request : {HttpRequest{}, {.saveTo = path}}) {
            // The loop's request is const, so the address goes into a copy.
            HttpRequest cut = request;
            cut.url = server.Url("/cut");
            const auto response = Await(client.Send(cut));
            EXPECT_EQ(response.failure, HttpFailure::Connection) << response.body.size() << " bytes taken for whole";
        }
    }
    EXPECT_EQ(Read(path), "old");
}

TEST_F(HttpTest, DecodesCompressedAnswersInMemoryAndIntoAFile)
{
    const QByteArray text = Readings(20000);
    // "deflate" occurs twice because servers send it both with and without the zlib wrapper. The
    // header is the same, so the client has to tell the two apart by the data.
    const std::pair<const char*, int> encodings[] = {{"gzip", Gzip}, {"deflate", Zlib}, {"deflate", RawDeflate}};
    for (const auto& [encoding, windowBits] : encodings) {
        server.On("/", {.body = Compress(text, windowBits), .headers = {{"Content-Encoding", encoding}}});
        // The round before left 1 here, which would let the check below pass without a single
        // report.
        progress = 0;
        const auto inMemory = Await(
            client.Send({.url = server.Url(), .onDownloadProgress = [this](double fraction) { progress = fraction; }}));
        EXPECT_TRUE(inMemory.IsSuccess()) << inMemory.error.toStdString();
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text, as EXPECT_EQ
        // would.
        EXPECT_TRUE(inMemory.body == text) << encoding << " " << windowBits;
        EXPECT_EQ(progress, 1) << encoding;

        const QString path = folder.filePath("decoded");
        EXPECT_TRUE(Await(client.Send({.url = server.Url(), .saveTo = path})).IsSuccess());
        EXPECT_TRUE(Read(path) == text) << encoding << " " << windowBits;
    }
    // The test sets no such header, so the client offers gzip by itself.
    EXPECT_THAT(server.Requests().at(0).headers.Find("Accept-Encoding")->toStdString(), HasSubstr("gzip"));
}

TEST_F(HttpTest, ReadsADeflatedAnswerThatComesAByteAtATime)
{
    // Short, since every compressed byte takes a round of its own between client and server.
    const QByteArray text = Readings(40);
    // The zlib header is two bytes long, so the first piece alone does not hold all of it when the
    // client has to choose between the two forms.
    for (const int windowBits : {Zlib, RawDeflate}) {
        server.On("/",
                  {.body = Compress(text, windowBits), .headers = {{"Content-Encoding", "deflate"}}, .trickle = true});
        // Each byte is sent once the one before it has been taken.
        const auto response =
            Await(client.Send({.url = server.Url(), .onDownloadProgress = [this](double) { server.Release(); }}));
        EXPECT_TRUE(response.IsSuccess()) << windowBits << ": " << response.error.toStdString();
        EXPECT_TRUE(response.body == text) << windowBits;
    }
}

TEST_F(HttpTest, ACorruptOrOversizedCompressedAnswerFails)
{
    QByteArray corrupt = Compress(Readings(2000), Gzip);
    // Inverts the bytes from a third to half of the stream. The gzip header and trailer stay
    // intact, so the damage shows only while decoding.
    for (qsizetype i = corrupt.size() / 3; i < corrupt.size() / 2; ++i)
        corrupt[i] = static_cast<char>(~corrupt[i]);
    server.On("/corrupt", {.body = corrupt, .headers = {{"Content-Encoding", "gzip"}}});
    const auto broken = Await(client.Get(server.Url("/corrupt")));
    EXPECT_EQ(broken.failure, HttpFailure::Connection);
    EXPECT_FALSE(broken.error.isEmpty());

    // A few kilobytes on the wire that unfold to far more than the caller takes.
    const QString path = Write("model", "old");
    // 8 MiB of zeros against a limit of 1 MiB: the packed body is far below the limit, so the
    // decoded bytes are what must count.
    server.On("/bomb", {.body = Compress(QByteArray(8 << 20, '\0'), Gzip), .headers = {{"Content-Encoding", "gzip"}}});
    for (const QString& saveTo : {QString(), path}) {
        const auto bomb = Await(client.Send({.url = server.Url("/bomb"), .saveTo = saveTo, .maxBytes = 1 << 20}));
        EXPECT_EQ(bomb.failure, HttpFailure::TooLarge);
    }
    EXPECT_EQ(Read(path), "old");
}

TEST_F(HttpTest, EndsAtATimeOutAStallOrACancellation)
{
    const Cancellation cancellation;
    // Each of the three requests has its own reason to end, and all are held at their half, so
    // none can finish by itself.
    const auto limited = SendHeld({.timeoutSeconds = 2});
    const auto stalled = SendHeld({.stallSeconds = 5});
    const auto cancelled = SendHeld({.cancellation = cancellation});

    // 1.9 s is just short of the limit of 2 s, and 2.1 s is past it. Three more seconds make 5.1,
    // past the stall limit of 5, which had not been reached at the check before.
    Advance(1.9);
    EXPECT_FALSE(limited.IsDone());
    Advance(0.2);
    EXPECT_EQ(Await(limited).failure, HttpFailure::TimedOut);
    EXPECT_FALSE(stalled.IsDone());
    Advance(3);
    EXPECT_EQ(Await(stalled).failure, HttpFailure::TimedOut);

    cancellation.Cancel();
    EXPECT_EQ(Await(cancelled).failure, HttpFailure::Cancelled);
    // A request that starts with an already cancelled token ends the same way. No answer is
    // registered here, so a request that went out would fail with Status instead.
    EXPECT_EQ(Await(client.Send({.url = server.Url(), .cancellation = cancellation})).failure, HttpFailure::Cancelled);
}

TEST(UrlTest, LogsAnAddressWithoutItsSecrets)
{
    // User name, password, query and fragment go. Only an @ before the first slash of the path
    // ends the user part, so the one in "a@b" stays.
    EXPECT_EQ(UrlForLog("https://me:pw@host/a@b/c.glb?sig=1#x"), "https://host/a@b/c.glb");
    EXPECT_EQ(UrlForLog("example.app:/callback?code=1"), "example.app:/callback");
}

} // namespace
