/*
 * Takes the developer page for files and connectivity through picking a document, timing a
 * connection and downloading a file, with scripted dialogs and a local server standing in for the
 * system's picker and the network.
 */
#include "core/net/InternetConnectionChecker.h"
#include "journeys/support/Journey.h"
#include "support/HttpServer.h"
#include "support/ScriptedFileDialogs.h"

using FilesTour = Testing::Journey;

TEST_F(FilesTour, PicksProbesAndDownloads)
{
    Testing::ScriptedFileDialogs dialogs;
    Testing::HttpServer server;
    server.On("/", Testing::HttpServer::Answer());
    // Held back so that the page rests at 50% for the screenshots; the download can finish only
    // after `Release`.
    server.On("/map.pdf", {.body = QByteArray(1000, 'x'), .hold = true});
    OpenDeveloperPage("Files and connectivity");

    dialogs.picks = {"/documents/report.pdf"};
    Tap("Pick a document");
    See("Picked: report.pdf (application/pdf)");

    // The test's server is reachable even on a machine that has no network.
    Find<Tillora::InternetConnectionChecker>()->isNetworkReachable = [] { return true; };
    Fill("Address", server.Url());
    Tap("Probe it");
    See("Connection: * ms");

    Fill("Address", server.Url("/map.pdf"));
    Tap("Download it");
    See("Downloading... 50%");
    Screenshots("download");
    server.Release();
    See("File exported successfully!");
    EXPECT_EQ(dialogs.exported.at(0).content.size(), 1000);

    Tap("Dismiss download");
    SeeNo("File exported successfully!");
}
