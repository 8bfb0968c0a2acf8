/*
 * Checks how anchor pictures are downloaded, cached, retried and cleared, with a local HTTP server
 * as the source. A test fills the shared organization data with anchors and announces it on the
 * bus, which starts a run of the manager. The end of a run shows as a rise in a completion
 * counter, and the status text then tells downloads, cache hits and failures apart. Several tests
 * change a server route or a file on disk between two runs to see what the next one does with it.
 */
#include "features/ar/pictures/TrackingImagesManager.h"

#include "engine/device/DataPaths.h"
#include "engine/xr/views/SyntheticViews.h"
#include "features/ar/AnchorFixtures.h"
#include "support/CoreTest.h"
#include "support/HttpServer.h"

#include <QDir>

using namespace Tillora;
using namespace Testing;
using testing::ElementsAre;

namespace {

class TrackingImages : public CoreTest {
protected:
    TrackingImages()
    {
        // The organization's id becomes a folder of the cache path, as the corrupt-file test
        // spells out.
        Data().currentOrganization->Id = "farm";
        server.On("/picture", {.body = png});
        manager->OnAllImagesDownloaded.Add(manager.Get(), [this] { ++completions; });
    }

    void Announce() { Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded.Raise(data); }

    void Load()
    {
        // The counter is never set back within a test, so a run is recognised by a rise over its
        // earlier value. A failed ASSERT leaves this method but not the calling test.
        const int before = completions;
        Announce();
        ASSERT_TRUE(WaitUntil([&] { return completions > before; }));
    }

    static QString OnDisk(const QString& relative) { return Engine::DataPaths::Persistent() + '/' + relative; }

    // QImage::scaled ignores the aspect ratio by default, so the picture is exactly 64 by 48, the
    // size expected of the downloaded texture.
    const QByteArray png = Png(Poster(0).scaled(64, 48));
    HttpServer server;
    OrganizationRelatedResponseData data;
    Ref<TrackingImagesManager> manager = Spawn<TrackingImagesManager>();
    int completions = 0;
};

} // namespace

TEST_F(TrackingImages, DownloadsFiveAtOnceAndCompletesOnce)
{
    // Takes the place of the fixture's route. With the answers held, no download finishes and the
    // number under way stays at its limit: 5 requests for 7 anchors.
    server.On("/picture", {.body = png, .hold = true});
    for (int anchor = 0; anchor < 7; ++anchor)
        AddAnchor(data, QString::number(anchor), "hall", server.Url("/picture"));
    Announce();
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 5; }));
    EXPECT_TRUE(manager->HasPendingDownloads());
    EXPECT_EQ(manager->GetDownloadStatus(), "Downloading... 0/7 (0.00 %) - 0 from cache");

    // The route is changed before the release, so that the two requests still to come are answered
    // at once; 5 held and 2 new ones make up the 7.
    server.On("/picture", {.body = png});
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return manager->AreAllDownloadsSuccessful(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->GetDownloadedTexture("6").size(), QSize(64, 48));
}

TEST_F(TrackingImages, ReadsTheCacheAndReplacesACorruptFile)
{
    AddAnchor(data, "a", "hall", server.Url("/picture"));
    AddAnchor(data, "b", "hall", server.Url("/picture"));
    Load();
    // The first run stored both files, so this one finds 2 in the cache and downloads 0.
    Load();
    EXPECT_EQ(manager->GetDownloadStatus(), "All ready! (0 downloaded, 2 cached)");

    const QString file = OnDisk(manager->GetCurrentCacheVersion() + "/farm/object_placement/hall/a.png");
    // The file stays in place but can't be decoded, so its mere existence must not count as a hit.
    // Just "a" is fetched again, which gives 1 downloaded and 1 cached.
    ASSERT_TRUE(QFile::resize(file, 0));
    Load();
    EXPECT_EQ(manager->GetDownloadStatus(), "All ready! (1 downloaded, 1 cached)");
    EXPECT_FALSE(QImage(file).isNull());
    EXPECT_EQ(completions, 3);
}

// A file that the storage lacks is done without; the others are fetched again.
TEST_F(TrackingImages, ReportsEachBadPictureAndRetriesThoseThatMayStillBeHad)
{
    server.On("/corrupt", {.body = "<html>"});
    server.On("/unavailable", {.status = 503});
    AddAnchor(data, "missing", "hall", server.Url("/missing"));
    AddAnchor(data, "corrupt", "hall", server.Url("/corrupt"));
    AddAnchor(data, "local", "hall", "file:///etc/hostname");
    AddAnchor(data, "unavailable", "hall", server.Url("/unavailable"));
    AddAnchor(data, "good", "hall", server.Url("/picture"));
    Load();
    // The fifth anchor is the one good picture; a missing file, a body that is no image, a file
    // URL and a 503 make the 4 failures.
    EXPECT_EQ(manager->GetDownloadStatus(), "Completed with 4 failures (1 downloaded, 0 cached)");
    for (const auto& failed : manager->GetFailedDownloads())
        EXPECT_TRUE(log.Contains("Failed: " + failed->AnchorId + " | Error: " + failed->ErrorMessage));

    // The missing picture could be had from now on, yet it must stay failed, which shows that the
    // retry passes it over. The 503 is cured as well, so failures go from 4 to 3 and downloads
    // from 1 to 2.
    server.On("/missing", {.body = png});
    server.On("/unavailable", {.body = png});
    ASSERT_TRUE(manager->RetryFailedDownloads());
    ASSERT_TRUE(WaitUntil([&] { return completions == 2; }));
    EXPECT_EQ(manager->GetDownloadStatus(), "Completed with 3 failures (2 downloaded, 0 cached)");
    EXPECT_TRUE(manager->IsAnchorDownloaded("unavailable"));
    EXPECT_FALSE(manager->IsAnchorDownloaded("missing"));
    QStringList again;
    for (const auto& failed : manager->GetDownloadsToRetry())
        again << failed->AnchorId;
    EXPECT_THAT(again, testing::UnorderedElementsAre("corrupt", "local"));
}

TEST_F(TrackingImages, ANewRunDropsTheAnswersOfTheOldOne)
{
    server.On("/slow", {.body = png, .hold = true});
    AddAnchor(data, "old", "hall", server.Url("/slow"));
    Announce();
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));

    data = {};
    AddAnchor(data, "new", "hall", server.Url("/picture"));
    // The old answer is let go just before the new run is announced, so it may come in during that
    // run. Its anchor must appear neither among the textures nor among the results.
    server.Release();
    Load();
    EXPECT_THAT(manager->GetAllTextureSizes().keys(), ElementsAre("new"));
    EXPECT_EQ(manager->GetDownloadResults().size(), 1u);
}

TEST_F(TrackingImages, NeverWritesOrDeletesOutsideItsCache)
{
    // Two neighbours of the cache: one named like a version, which clearing old versions removes,
    // and one that must survive every clear below.
    for (const char* folder : {"InspectionPhotos", "0.9.1"})
        QDir().mkpath(OnDisk(folder));
    // Organization, section and anchor id each try to climb out of their folder. The listings must
    // still give back the ids as they were, not the names used on disk.
    Data().currentOrganization->Id = "..";
    AddAnchor(data, "../../a", "../InspectionPhotos", server.Url("/picture"));
    Load();
    EXPECT_THAT(manager->GetCachedOrganizations(), ElementsAre(".."));
    EXPECT_THAT(manager->GetCachedAnchorsInGroup("..", "../InspectionPhotos"), ElementsAre("../../a"));

    manager->ClearOrganizationCache("..");
    manager->ClearOldVersionsCache();
    EXPECT_FALSE(manager->IsAnchorDownloaded("../../a"));
    EXPECT_EQ(manager->GetCacheSize(), 0);
    EXPECT_TRUE(QDir(OnDisk("InspectionPhotos")).exists());
    EXPECT_FALSE(QDir(OnDisk("0.9.1")).exists());
}
