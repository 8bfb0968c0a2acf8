/*
 * Answers questions about the last download run without changing the manager. Progress and status
 * come from `counts`, pictures and sizes from `held`, and matrices from the entries of
 * `downloadResults`, which `ResultFor` finds by anchor id. The `TryGet` methods write their output
 * even when they return false, so a caller's old value does not survive a miss.
 */
#include "features/ar/pictures/TrackingImagesManager.h"

namespace Tillora {

float TrackingImagesManager::GetDownloadProgress() const
{
    // No work counts as done, which also avoids a division by zero. Failures are not in the sum:
    // with 5 downloaded, 3 cached and 2 failed of 10, progress ends at 0.8. The cast keeps the
    // division from being one of integers.
    return counts.total == 0 ? 1 : float(counts.downloaded + counts.cached) / counts.total;
}

QString TrackingImagesManager::GetDownloadStatus() const
{
    if (isDownloading) {
        return Format("Downloading... {0}/{1} ({2:.2f} %) - {3} from cache", counts.downloaded + counts.cached,
                      counts.total, 100 * GetDownloadProgress(), counts.cached);
    }
    // Checked after the running state, so a run that has no results yet still reports its
    // progress.
    if (downloadResults.empty())
        return "No images to process";
    if (counts.failed > 0) {
        return Format("Completed with {0} failures ({1} downloaded, {2} cached)", counts.failed, counts.downloaded,
                      counts.cached);
    }
    return Format("All ready! ({0} downloaded, {1} cached)", counts.downloaded, counts.cached);
}

std::optional<TransformMatrixData> TrackingImagesManager::GetTextureTransform(const QString& anchorId) const
{
    const auto result = ResultFor(anchorId);
    // Empty both when the anchor has no result and when its result carries no matrix.
    return result ? result->TransformMatrix : std::nullopt;
}

bool TrackingImagesManager::TryGetDownloadedTexture(const QString& anchorId, QImage& texture) const
{
    texture = GetDownloadedTexture(anchorId);
    return IsAnchorDownloaded(anchorId);
}

bool TrackingImagesManager::TryGetTextureSize(const QString& anchorId, float& size) const
{
    size = GetTextureSize(anchorId);
    return IsAnchorDownloaded(anchorId);
}

bool TrackingImagesManager::TryGetTextureAndSize(const QString& anchorId, QImage& texture, float& size) const
{
    // A missing anchor yields a default pair, that is a null image and size 0.
    std::tie(texture, size) = held.value(anchorId);
    return IsAnchorDownloaded(anchorId);
}

bool TrackingImagesManager::TryGetTextureTransform(const QString& anchorId,
                                                   std::optional<TransformMatrixData>& matrix) const
{
    matrix = GetTextureTransform(anchorId);
    // True means that a result exists, even a failed one or one without a matrix, so callers must
    // still check `matrix`. `TryGetTextureAndTransform` is stricter and demands success.
    return ResultFor(anchorId) != nullptr;
}

bool TrackingImagesManager::TryGetTextureAndTransform(const QString& anchorId, QImage& texture,
                                                      std::optional<TransformMatrixData>& matrix) const
{
    const auto result = ResultFor(anchorId);
    const bool found = result && result->IsSuccess;
    texture = found ? result->Texture : QImage();
    matrix = found ? result->TransformMatrix : std::nullopt;
    return found;
}

QMap<QString, QImage> TrackingImagesManager::GetAllDownloadedTextures() const
{
    QMap<QString, QImage> textures;
    for (const auto& [anchorId, picture] : held.asKeyValueRange())
        textures[anchorId] = picture.first;
    return textures;
}

QMap<QString, float> TrackingImagesManager::GetAllTextureSizes() const
{
    QMap<QString, float> sizes;
    for (const auto& [anchorId, picture] : held.asKeyValueRange())
        sizes[anchorId] = picture.second;
    return sizes;
}

std::shared_ptr<ImageDownloadResult> TrackingImagesManager::ResultFor(const QString& anchorId) const
{
    // A linear search in which the first entry with the id wins. The shared pointer keeps the
    // result alive even if the list changes later.
    const auto found = std::ranges::find(downloadResults, anchorId, &ImageDownloadResult::AnchorId);
    return found == downloadResults.end() ? nullptr : *found;
}

TrackingImagesManager::Results TrackingImagesManager::ResultsWith(bool success) const
{
    // Copies the pointers, not the results, so the manager's list stays whole while the caller
    // shares its entries.
    Results results = downloadResults;
    std::erase_if(results, [success](const auto& result) { return result->IsSuccess != success; });
    return results;
}

} // namespace Tillora
