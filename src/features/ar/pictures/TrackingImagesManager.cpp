/*
 * Gathers the image anchors' pictures in runs. A run lists the anchors, reads what the disk cache
 * has, queues the rest and downloads them a few at a time, saving each one to the cache. Pictures
 * from either source, and failures, end in AddResult, and CheckIfAllProcessingComplete announces
 * the end once the counts add up. Coroutines keep a copy of the run's cancellation and must test
 * it after waiting, before they touch shared state, because a newer run may have replaced that
 * state.
 */
#include "features/ar/pictures/TrackingImagesManager.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/net/Http.h"
#include "engine/runtime/Worker.h"

#include <QFile>

namespace Tillora {

namespace {

// A download holds its slot until its picture has been saved to disk.
constexpr int MaxConcurrentDownloads = 5;

QString OrElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

void TrackingImagesManager::OnEnable()
{
    Listen(Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded,
           &TrackingImagesManager::StartDownloadingImageTexturesInBatches);
    Log::Info("[DEBUG_SCANNER] TrackingImagesManager enabled. Instance: {0}, Textures: {1}, Results: {2}", Name(),
              held.size(), downloadResults.size());
}

void TrackingImagesManager::OnDisable()
{
    Log::Info("[DEBUG_SCANNER] TrackingImagesManager disabled. Instance: {0}, Textures: {1}, Results: {2}", Name(),
              held.size(), downloadResults.size());
}

void TrackingImagesManager::StartDownloadingImageTexturesInBatches(const OrganizationRelatedResponseData& data)
{
    ForgetRun();
    const auto organization = Data().currentOrganization;
    // Must be set before ListAnchors, which copies it into the group info that cache paths are
    // built from.
    currentOrganizationId = OrElse(organization ? organization->Id : QString(), AnchorImageCache::UnknownOrganization);

    auto requests = ListAnchors(data);
    counts.total = int(requests.size());
    if (requests.empty()) {
        Log::Info("[DEBUG_SCANNER] No images to download — invoking OnAllImagesDownloaded with empty list.");
        OnAllImagesDownloaded.Raise({});
        return;
    }
    ReadCacheThenDownload(std::move(requests));
}

void TrackingImagesManager::ForgetRun()
{
    // The old run is cancelled and a fresh handle put in its place, so coroutines still waiting
    // see their own copy cancelled while the next run starts clear.
    std::exchange(run, {}).Cancel();
    held.clear();
    anchorGroupInfo.clear();
    downloadResults.clear();
    pendingDownloads.clear();
    counts = {};
    runningDownloads = 0;
    isReadingCache = false;
    isDownloading = false;
}

std::vector<TrackingImagesManager::DownloadRequest>
TrackingImagesManager::ListAnchors(const OrganizationRelatedResponseData& data)
{
    // Keyed by provider id, because that is what an anchor's AnchorsGroupID is looked up against
    // below.
    QMap<QString, QString> groupNames;
    for (const auto& provider : data.LocalizationProviders.Items) {
        if (const auto group = provider ? provider->Group() : nullptr)
            groupNames[provider->Id] = group->Name;
    }

    std::vector<DownloadRequest> requests;
    for (const auto& anchor : data.Anchors.Items) {
        const auto image = anchor ? anchor->Image() : nullptr;
        // Anchors without a picture to fetch get no request, so they do not count towards the
        // total.
        if (!image || image->Source.isEmpty())
            continue;
        const GroupInfo group{currentOrganizationId, OrElse(anchor->AnchorsGroupID, AnchorImageCache::UnknownGroup),
                              OrElse(groupNames.value(anchor->AnchorsGroupID), AnchorImageCache::UnknownGroup)};
        anchorGroupInfo[anchor->Id] = group;
        requests.push_back({anchor->Id, group, *image});
    }
    return requests;
}

// Takes the requests by value, so that the coroutine owns them across its waits. Files are read
// one after another, and downloads start only after the last.
Async<> TrackingImagesManager::ReadCacheThenDownload(std::vector<DownloadRequest> requests)
{
    const Engine::Cancellation thisRun = run;
    isReadingCache = true;
    for (const DownloadRequest& request : requests) {
        if (const QString path = PathOf(request.AnchorId, request.Group); QFile::exists(path)) {
            const QImage picture = co_await Engine::RunOnWorker([path] { return QImage(path); });
            if (thisRun.IsCancelled())
                co_return;
            if (!picture.isNull()) {
                ++counts.cached;
                AddResult(request, picture, "Loaded from cache");
                continue;
            }
            // An unreadable cache file is not a failure of the run: the anchor is queued for
            // download, and a successful save replaces the file.
            Log::Error("Failed to load texture: {}", path);
        }
        pendingDownloads.push_back(request);
    }
    // Must be cleared before the completion check, which refuses to finish while a run is in
    // progress.
    isReadingCache = false;

    if (pendingDownloads.empty())
        CheckIfAllProcessingComplete();
    else
        StartDownloadProcess();
}

void TrackingImagesManager::StartDownloadProcess()
{
    // Retries may arrive while downloads are running; they join the queue without a second start
    // event.
    if (!std::exchange(isDownloading, true)) {
        hasDownloadedAnyImages = false;
        OnDownloadStarted.Raise();
    }
    StartNextDownloads();
}

// Fills the free slots and is called again as each download ends. With seven requests waiting,
// five start at once and the other two follow as slots come free.
void TrackingImagesManager::StartNextDownloads()
{
    while (runningDownloads < MaxConcurrentDownloads && !pendingDownloads.empty()) {
        DownloadRequest request = std::move(pendingDownloads.front());
        pendingDownloads.pop_front();
        // Counted before the call, so that the slot is already taken whenever Download runs.
        ++runningDownloads;
        Download(std::move(request));
    }
    // The exchange lets one call alone report the end, and clears the flag that would hold back
    // the completion check.
    if (runningDownloads == 0 && std::exchange(isDownloading, false))
        CheckIfAllProcessingComplete();
}

Async<> TrackingImagesManager::Download(DownloadRequest request)
{
    const Engine::Cancellation thisRun = run;
    const auto response = co_await Engine::HttpClient().Send({.url = request.ImageAnchor.Source, .cancellation = run});
    QImage picture;
    if (response.IsSuccess())
        picture = co_await Engine::RunOnWorker([bytes = response.body] { return QImage::fromData(bytes); });
    // One test covers both waits above, since nothing of the run has been touched until here.
    if (thisRun.IsCancelled())
        co_return;

    // A null picture stands for a failed transfer as well as for a body that does not decode.
    if (picture.isNull()) {
        const QString error = response.IsSuccess() ? "The file is not a readable picture" : response.error;
        ++counts.failed;
        // Status 404 marks the file as missing, which keeps the retry methods from asking for it
        // again.
        AddResult(request, {}, error, response.status == 404);
        Log::Error("Failed: {} | Error: {}", request.AnchorId, error);
    } else {
        ++counts.downloaded;
        // The picture is made available before it is saved, so a failed save costs only the cache
        // entry and is logged, not counted as a failure.
        AddResult(request, picture, {});
        Log::Info("[DEBUG_SCANNER] Download SUCCESS: '{0}' — TextureSize: {1}x{2}, InMemoryCount: {3}",
                  request.AnchorId, picture.width(), picture.height(), held.size());

        const QString path = PathOf(request.AnchorId, request.Group);
        const QString error =
            co_await Engine::RunOnWorker([picture, path] { return AnchorImageCache::Save(picture, path); });
        if (error.isEmpty())
            Log::Info("Texture saved: {}", path);
        else
            Log::Error("Failed to save texture: {} | Error: {}", path, error);
        // ForgetRun has already reset runningDownloads, so a cancelled download must not lower it:
        // 0 would become -1 and let six run at once.
        if (thisRun.IsCancelled())
            co_return;
    }
    --runningDownloads;
    StartNextDownloads();
}

void TrackingImagesManager::AddResult(const DownloadRequest& request, const QImage& picture, const QString& message,
                                      bool missing)
{
    const ImageAnchor& anchor = request.ImageAnchor;
    if (!picture.isNull())
        held[request.AnchorId] = {picture, anchor.SizeInCm};
    // The values follow the order in which ImageDownloadResult declares its members, so a change
    // there must be matched here.
    downloadResults.push_back(std::make_shared<ImageDownloadResult>(
        ImageDownloadResult{request.AnchorId, anchor.Source, message, anchor.SizeInCm, picture, !picture.isNull(),
                            missing, anchor.Registered, anchor.Transform}));
    // Raised last, so that listeners find the picture and its result in place.
    if (!picture.isNull())
        OnPictureAdded.Raise(request.AnchorId);
}

void TrackingImagesManager::CheckIfAllProcessingComplete()
{
    // With a total of 10, 6 cached, 3 downloaded and 1 failed complete the run.
    const bool complete = counts.downloaded + counts.cached + counts.failed >= counts.total && !IsRunInProgress();
    Log::Info("[DEBUG_SCANNER] CheckIfAllProcessingComplete — Downloaded: {0}, Cached: {1}, "
              "Failed: {2}, Total: {3}, IsDownloading: {4}, Complete: {5}",
              counts.downloaded, counts.cached, counts.failed, counts.total, isDownloading, complete);
    if (!complete)
        return;

    // Failures are results too, so this becomes true even when no picture could be had.
    hasDownloadedAnyImages = !downloadResults.empty();
    Log::Info("[DEBUG_SCANNER] ALL DOWNLOADS COMPLETE — Results: {0}, InMemoryTextures: {1}, "
              "HasDownloadedAnyImages: {2}. Invoking OnAllImagesDownloaded.",
              downloadResults.size(), held.size(), hasDownloadedAnyImages);
    OnAllImagesDownloaded.Raise(GetDownloadResults());
}

// Does nothing for an anchor that succeeded, is missing from the storage, has no result yet or has
// lost its group info.
void TrackingImagesManager::RetryDownload(const QString& anchorId)
{
    const auto result = ResultFor(anchorId);
    if (!result || result->IsSuccess || result->IsMissing || !anchorGroupInfo.contains(anchorId))
        return;
    QueueRetry(*result);
    std::erase(downloadResults, result);
    // Takes the old failure out of the sum, which stays below the total until the new attempt adds
    // its own outcome.
    --counts.failed;
    StartDownloadProcess();
}

bool TrackingImagesManager::RetryFailedDownloads()
{
    const Results failed = GetDownloadsToRetry();
    if (failed.empty() || IsRunInProgress())
        return false;
    // Loops over a separate list, so erasing from downloadResults does not disturb it.
    for (const auto& result : failed) {
        if (anchorGroupInfo.contains(result->AnchorId))
            QueueRetry(*result);
        else
            --counts.total;
        std::erase(downloadResults, result);
        --counts.failed;
    }
    // Called even if nothing was queued; the run then ends at once and its completion is announced
    // again.
    StartDownloadProcess();
    return true;
}

TrackingImagesManager::Results TrackingImagesManager::GetDownloadsToRetry() const
{
    Results results = GetFailedDownloads();
    std::erase_if(results, [](const auto& result) { return result->IsMissing; });
    return results;
}

QStringList TrackingImagesManager::GetAnchorsOnTheirWay() const
{
    QStringList anchors;
    if (!IsRunInProgress())
        return anchors;
    for (const QString& anchorId : anchorGroupInfo.keys()) {
        // A retry erases the old result, so its anchor is listed again until the new one arrives.
        if (!ResultFor(anchorId))
            anchors.append(anchorId);
    }
    return anchors;
}

// Rebuilds the request from the failed result, keeping its registration and transform. Callers
// check first that the group info exists, since the cache path depends on it.
void TrackingImagesManager::QueueRetry(const ImageDownloadResult& failed)
{
    ImageAnchor anchor;
    anchor.Source = failed.Url;
    anchor.SizeInCm = failed.SizeInCm;
    anchor.Registered = failed.IsRegistered;
    anchor.Transform = failed.TransformMatrix;
    pendingDownloads.push_back({failed.AnchorId, GetAnchorGroupInfo(failed.AnchorId), anchor});
}

void TrackingImagesManager::UpdateImageDownloadResult(const QString& anchorId, bool isRegistered,
                                                      const TransformMatrixData& transformMatrix)
{
    // Results are shared, so lists handed out earlier see the change too. An unknown id is
    // ignored, and no event is raised here.
    if (const auto result = ResultFor(anchorId)) {
        result->IsRegistered = isRegistered;
        result->TransformMatrix = transformMatrix;
    }
}

void TrackingImagesManager::RemoveAnchorFromMemory(const QString& anchorId)
{
    // The anchor's result and the counts stay as they are; without group info it can no longer be
    // retried.
    held.remove(anchorId);
    anchorGroupInfo.remove(anchorId);
}

void TrackingImagesManager::ClearDownloadedData()
{
    ForgetRun();
    // ForgetRun leaves this flag alone, so it is reset here.
    hasDownloadedAnyImages = false;
}

// A timeout ends only the wait; the downloads go on.
Routine TrackingImagesManager::WaitForDownloadsToComplete(double timeoutSeconds) const
{
    const Ref self(this);
    // Tests self before isDownloading, because the component may be gone after a frame's wait.
    for (double waited = 0; self && isDownloading; waited += Clock::DeltaTime()) {
        if (waited >= timeoutSeconds) {
            Log::Warning("Download timeout");
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Tillora
