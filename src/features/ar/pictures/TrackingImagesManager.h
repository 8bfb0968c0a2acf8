#pragma once

#include "engine/net/Cancellation.h"
#include "engine/runtime/Vocabulary.h"
#include "features/ar/pictures/AnchorImageCache.h"
#include "records/placement/AnchorData.h"

#include <deque>
#include <map>

namespace Tillora {

struct OrganizationRelatedResponseData;

/// How one image anchor's picture was come by, or why it was not.
struct ImageDownloadResult {
    QString AnchorId;
    QString Url;
    QString ErrorMessage;
    float SizeInCm = 0;
    QImage Texture; ///< Null on failure.
    bool IsSuccess = false;
    /// The storage has no such file: fetching it again would bring nothing.
    bool IsMissing = false;
    bool IsRegistered = false;
    std::optional<TransformMatrixData> TransformMatrix;
};

/// Keeps the pictures of the current organization's image anchors at hand, from the disk cache or the network.
/// Each load of the organization's data starts a new run, which forgets the one before.
class TrackingImagesManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Results = std::vector<std::shared_ptr<ImageDownloadResult>>;
    using DownloadCompletedEvent = Event<Results>;

    struct GroupInfo {
        QString OrganizationId;
        QString AnchorGroupId;
        QString AnchorGroupName;
    };

    DownloadCompletedEvent OnAllImagesDownloaded;
    Event<> OnDownloadStarted;
    /// A picture of the run has come, from the disk or the network: its anchor's id.
    Event<QString> OnPictureAdded;
    /// Raised by whoever has changed results, so that the AR scene rebuilds what it made of them.
    Event<> OnUpdateImageDownloadResults;

    void StartDownloadingImageTexturesInBatches(const OrganizationRelatedResponseData& data);

    // The state of the run
    bool IsDownloading() const { return isDownloading; }
    int TotalImagesToDownload() const { return counts.total; }
    int DownloadedCount() const { return counts.downloaded; }
    int FailedCount() const { return counts.failed; }
    int LoadedFromCacheCount() const { return counts.cached; }
    bool HasDownloadedAnyImages() const { return hasDownloadedAnyImages; }
    /// Pictures are still on their way, from the disk or the network.
    bool IsRunInProgress() const { return isReadingCache || isDownloading; }
    bool AreAllDownloadsFinished() const { return !IsRunInProgress() && hasDownloadedAnyImages; }
    bool AreAllDownloadsSuccessful() const { return AreAllDownloadsFinished() && counts.failed == 0; }
    bool AreDownloadsInProgress() const { return isDownloading; }
    bool HasPendingDownloads() const { return !pendingDownloads.empty(); }
    bool HasAttemptedDownloads() const { return hasDownloadedAnyImages || isDownloading; }
    float GetDownloadProgress() const;
    QString GetDownloadStatus() const;
    Routine WaitForDownloadsToComplete(double timeoutSeconds) const;

    // What the run has brought
    Results GetDownloadResults() const { return downloadResults; }
    Results GetFailedDownloads() const { return ResultsWith(false); }
    Results GetSuccessfulDownloads() const { return ResultsWith(true); }
    bool IsAnchorDownloaded(const QString& anchorId) const { return held.contains(anchorId); }
    QImage GetDownloadedTexture(const QString& anchorId) const { return held.value(anchorId).first; }
    float GetTextureSize(const QString& anchorId) const { return held.value(anchorId).second; }
    std::optional<TransformMatrixData> GetTextureTransform(const QString& anchorId) const;
    bool TryGetDownloadedTexture(const QString& anchorId, QImage& texture) const;
    bool TryGetTextureSize(const QString& anchorId, float& size) const;
    bool TryGetTextureAndSize(const QString& anchorId, QImage& texture, float& size) const;
    bool TryGetTextureTransform(const QString& anchorId, std::optional<TransformMatrixData>& matrix) const;
    bool TryGetTextureAndTransform(const QString& anchorId, QImage& texture,
                                   std::optional<TransformMatrixData>& matrix) const;
    QMap<QString, QImage> GetAllDownloadedTextures() const;
    QMap<QString, float> GetAllTextureSizes() const;
    QMap<QString, std::pair<QImage, float>> GetAllTexturesWithSizes() const { return held; }
    GroupInfo GetAnchorGroupInfo(const QString& anchorId) const { return anchorGroupInfo.value(anchorId); }
    QString GetCurrentOrganizationId() const { return currentOrganizationId; }

    void UpdateImageDownloadResult(const QString& anchorId, bool isRegistered,
                                   const TransformMatrixData& transformMatrix);
    void RetryDownload(const QString& anchorId);
    /// Fetches again those that failed and may still be had; false when there are none.
    bool RetryFailedDownloads();
    /// Those that failed and may still be had.
    Results GetDownloadsToRetry() const;
    /// The anchors of the run whose pictures are still on their way.
    QStringList GetAnchorsOnTheirWay() const;
    void RemoveAnchorFromMemory(const QString& anchorId);
    void ClearDownloadedData();

    // The disk cache
    QString GetCurrentCacheVersion() const { return appVersion; }
    bool TextureFileExists(const QString& orgId, const QString& groupId, const QString& anchorId) const;
    bool IsAnchorCached(const QString& orgId, const QString& groupId, const QString& anchorId) const;
    qint64 GetCacheSize() const;
    QStringList GetCachedOrganizations() const { return cache.Organizations(); }
    QStringList GetCachedAnchorGroups(const QString& orgId) const { return cache.Groups(orgId); }
    QStringList GetCachedAnchorsInGroup(const QString& orgId, const QString& groupId) const;
    void ClearTextureCache();
    void ClearOrganizationCache(const QString& orgId);
    void DeleteAnchorGroupCache(const QString& orgId, const QString& groupId);
    void DeleteCachedTexture(const QString& anchorId);
    void ClearOldVersionsCache();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { run.Cancel(); }

private:
    struct DownloadRequest {
        QString AnchorId;
        GroupInfo Group;
        Tillora::ImageAnchor ImageAnchor;
    };

    struct Counts {
        int total = 0;
        int downloaded = 0;
        int cached = 0;
        int failed = 0;
    };

    static inline bool cacheAlreadyCleared = false;

    void ClearCacheOnStartup();
    void ForgetRun();
    void ForgetAnchors(const std::function<bool(const GroupInfo&)>& matches);
    std::vector<DownloadRequest> ListAnchors(const OrganizationRelatedResponseData& data);
    Async<> ReadCacheThenDownload(std::vector<DownloadRequest> requests);
    void StartDownloadProcess();
    void StartNextDownloads();
    Async<> Download(DownloadRequest request);
    void AddResult(const DownloadRequest& request, const QImage& picture, const QString& message, bool missing = false);
    void QueueRetry(const ImageDownloadResult& failed);
    void CheckIfAllProcessingComplete();
    QString PathOf(const QString& anchorId, const GroupInfo& group) const;
    std::shared_ptr<ImageDownloadResult> ResultFor(const QString& anchorId) const;
    Results ResultsWith(bool success) const;

    QString appVersion;
    AnchorImageCache cache;
    QString currentOrganizationId;
    Engine::Cancellation run;
    QMap<QString, std::pair<QImage, float>> held; ///< Picture and printed width, by anchor.
    QMap<QString, GroupInfo> anchorGroupInfo;
    Results downloadResults;
    std::deque<DownloadRequest> pendingDownloads;
    Counts counts;
    int runningDownloads = 0;
    bool isReadingCache = false;
    bool isDownloading = false;
    bool hasDownloadedAnyImages = false;
};

} // namespace Tillora
