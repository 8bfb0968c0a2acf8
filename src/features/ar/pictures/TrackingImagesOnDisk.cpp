/*
 * Manages the picture files that the tracking images leave on disk, and keeps the manager's memory
 * in step with them. `OnWake` has to run before the other methods, because it builds `cache`, from
 * which they take their paths and file lists. `ClearTextureCache`, `ClearOrganizationCache`,
 * `DeleteAnchorGroupCache` and `DeleteCachedTexture` remove files first and then drop what memory
 * holds about them. `ForgetAnchors` does that second half for an organization or a group.
 */
#include "engine/device/DataPaths.h"
#include "features/ar/pictures/TrackingImagesManager.h"

#include <QCoreApplication>
#include <QDir>

namespace Tillora {

namespace {

/// False when there was no such folder.
bool DeleteFolder(const QString& path)
{
    QDir folder(path);
    // Also false when some entry could not be deleted; the entries that could be are gone even
    // then.
    return folder.exists() && folder.removeRecursively();
}

} // namespace

void TrackingImagesManager::OnWake()
{
    appVersion = QCoreApplication::applicationVersion();
    // The version has to be settled here, before the cache is built with it.
    if (appVersion.isEmpty())
        appVersion = "1.0.0";
    cache = AnchorImageCache(Engine::DataPaths::Persistent(), appVersion);

    // A picture can change while its anchor's id stays, so files are trusted for one run of the app only.
    if (!std::exchange(cacheAlreadyCleared, true))
        ClearCacheOnStartup();
    // Comes after the clearing, which deletes the version folder itself and not just its contents.
    QDir().mkpath(cache.VersionFolder());
}

void TrackingImagesManager::ClearCacheOnStartup()
{
    const QString folder = cache.VersionFolder();
    // Counted before the deletion, since afterwards there is nothing left to count for the log.
    const auto files = cache.AllFiles().size();
    // Asked separately because `DeleteFolder` returns false both for a missing folder and for a
    // failed deletion, and just the latter is worth a warning.
    if (!QDir(folder).exists()) {
        Log::Info("[DEBUG_SCANNER] Texture disk cache directory does not exist (nothing to clear): {}", folder);
    } else if (DeleteFolder(folder)) {
        Log::Info("[DEBUG_SCANNER] Texture disk cache cleared on startup: {0} (deleted {1} PNG files). Instance: {2}",
                  folder, files, Name());
    } else {
        Log::Warning("[DEBUG_SCANNER] Failed to clear texture cache on startup: cannot delete all of {}", folder);
    }
}

QString TrackingImagesManager::PathOf(const QString& anchorId, const GroupInfo& group) const
{
    return cache.FilePath(group.OrganizationId, group.AnchorGroupId, anchorId);
}

bool TrackingImagesManager::TextureFileExists(const QString& orgId, const QString& groupId,
                                              const QString& anchorId) const
{
    return QFile::exists(cache.FilePath(orgId, groupId, anchorId));
}

bool TrackingImagesManager::IsAnchorCached(const QString& orgId, const QString& groupId, const QString& anchorId) const
{
    return TextureFileExists(orgId, groupId, anchorId);
}

qint64 TrackingImagesManager::GetCacheSize() const
{
    qint64 bytes = 0;
    // An empty cache gives 0, and a file that vanishes after the listing adds 0.
    for (const QString& file : cache.AllFiles())
        bytes += QFileInfo(file).size();
    return bytes;
}

QStringList TrackingImagesManager::GetCachedAnchorsInGroup(const QString& orgId, const QString& groupId) const
{
    return cache.Anchors(orgId, groupId);
}

void TrackingImagesManager::ClearTextureCache()
{
    DeleteFolder(cache.VersionFolder());
    QDir().mkpath(cache.VersionFolder());
    ClearDownloadedData();
    Log::Info("Texture cache cleared");
}

void TrackingImagesManager::ClearOrganizationCache(const QString& orgId)
{
    // The entries in memory are dropped only once the whole folder is gone.
    if (!DeleteFolder(cache.OrganizationFolder(orgId)))
        return;
    Log::Info("Cleared org cache: {}", orgId);
    ForgetAnchors([&](const GroupInfo& group) { return group.OrganizationId == orgId; });
}

void TrackingImagesManager::DeleteAnchorGroupCache(const QString& orgId, const QString& groupId)
{
    if (!DeleteFolder(cache.GroupFolder(orgId, groupId)))
        return;
    Log::Info("Deleted group cache: {}/{}", orgId, groupId);
    // Both ids have to match, as the deleted folder belongs to one group of one organization.
    ForgetAnchors(
        [&](const GroupInfo& group) { return group.OrganizationId == orgId && group.AnchorGroupId == groupId; });
}

void TrackingImagesManager::DeleteCachedTexture(const QString& anchorId)
{
    // The path is built from the group info in memory, so the file has to go before
    // `RemoveAnchorFromMemory` is called.
    if (IsAnchorDownloaded(anchorId))
        QFile::remove(PathOf(anchorId, GetAnchorGroupInfo(anchorId)));
    RemoveAnchorFromMemory(anchorId);
}

void TrackingImagesManager::ClearOldVersionsCache()
{
    for (const QString& folder : cache.OtherVersionFolders()) {
        if (DeleteFolder(folder))
            Log::Info("Cleared: {}", QFileInfo(folder).fileName());
    }
}

void TrackingImagesManager::ForgetAnchors(const std::function<bool(const GroupInfo&)>& matches)
{
    // `keys()` returns a list of its own, so entries can leave the map while the loop runs.
    for (const QString& anchorId : anchorGroupInfo.keys()) {
        if (matches(GetAnchorGroupInfo(anchorId)))
            RemoveAnchorFromMemory(anchorId);
    }
}

} // namespace Tillora
