/*
 * Loads a picture from a web address, a file or bytes and publishes it with its loading and
 * failure state. Each load takes a token from `BeginLoad`, decodes on a worker and ends in
 * `Finish`, while `Show` puts up a picture in memory at once. A step that wakes after its token
 * was cancelled drops its result, so the newest request wins. Pictures fetched for `source` also
 * go into a cache that all viewers share.
 */
#include "toolkit/media/pictures/SmartImageViewer.h"

#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/runtime/Worker.h"

#include <QCache>

namespace Tillora {
namespace {

using SmartMediaUtils::LoadedPicture;

// An entry costs the bytes of its decoded image. At 4 bytes a pixel, a 384x512 picture costs
// 786432, so 64 of them fit before the least recently used are evicted.
constexpr qsizetype RecentBytes = 48 * 1024 * 1024;
constexpr double RecentSeconds = 120; // an address can come to show another picture

struct RecentPicture {
    QImage image;
    double loadedAt;
};

/// By address and decode size.
QCache<std::pair<QString, int>, RecentPicture> recent(RecentBytes);

} // namespace

void SmartImageViewer::OnStart()
{
    if (!examplePathOrUrl.isEmpty())
        LoadImage(examplePathOrUrl);
}

void SmartImageViewer::SetSource(const QString& url)
{
    // A binding that gives the same address again changes nothing, so the picture on show is not
    // loaded anew.
    if (std::exchange(source, url) == url)
        return;
    // The old picture must not stand under the new address while that loads. For an empty address
    // this is all that happens, as `LoadSource` then returns.
    Clear();
    LoadSource();
}

void SmartImageViewer::SetDecodeSize(int pixels)
{
    // Nothing is cleared here: the picture in the old size stays until the new one replaces it.
    if (std::exchange(decodeSize, pixels) != pixels)
        LoadSource();
}

void SmartImageViewer::LoadSource()
{
    if (source.isEmpty())
        return;
    const auto* kept = recent.object({source, decodeSize});
    // An entry loaded at second 10 still serves at second 130 and is fetched again after that. The
    // old entry stays in the cache until the new picture replaces it under the same key.
    if (!kept || Clock::RealTime() - kept->loadedAt > RecentSeconds)
        return LoadImageFromUrl(source);
    Show(kept->image);
    OnImageOpenedSuccessfully.Raise();
}

void SmartImageViewer::LoadImage(const QString& pathOrUrl)
{
    if (SmartMediaUtils::PathIsWebUrl(pathOrUrl))
        LoadImageFromUrl(pathOrUrl);
    else
        LoadImageFromPath(pathOrUrl);
}

void SmartImageViewer::LoadImageFromUrl(const QString& url)
{
    Fetch(url, BeginLoad());
}

void SmartImageViewer::LoadImageFromPath(const QString& path)
{
    // The work runs on another thread, so it takes copies of the path and the size and does not
    // touch the viewer.
    Decode(
        [path, size = decodeSize] {
            QByteArray bytes;
            const auto code = SmartMediaUtils::LoadFileAsBytes(path, bytes);
            return code == StatusCodes::Ok ? SmartMediaUtils::DecodeUpright(bytes, size) : LoadedPicture{code};
        },
        BeginLoad());
}

void SmartImageViewer::LoadImageFromBytes(const QByteArray& imageBytes)
{
    if (imageBytes.isEmpty())
        Clear();
    else
        Decode(std::bind_front(SmartMediaUtils::DecodeUpright, imageBytes, decodeSize), BeginLoad());
}

Engine::Cancellation SmartImageViewer::BeginLoad()
{
    // The member gets a fresh token before the old one is cancelled. The caller's copy belongs to
    // the same attempt as `load`, so a later cancel reaches it.
    std::exchange(load, {}).Cancel();
    Set(failed, false);
    Set(loading, true);
    return load;
}

// The parameters are taken by value because the coroutine outlives the call, and references could
// dangle after the first wait.
Async<> SmartImageViewer::Fetch(QString url, Engine::Cancellation attempt)
{
    co_await NextFrame(); // a new card's size is not settled yet, and one that flies past needs no picture
    if (attempt.IsCancelled() || IsDestroyed())
        co_return;
    const auto response = co_await Engine::HttpClient().Send(
        {.url = url, .maxBytes = SmartMediaUtils::LargestPictureBytes, .cancellation = attempt});
    if (attempt.IsCancelled() || IsDestroyed())
        co_return;
    if (!response.IsSuccess()) {
        Log::Warning("The picture at {0} could not be fetched: {1}", Engine::UrlForLog(url), response.error);
        co_return Finish({StatusCodes::FailedToRetrieveFileFromURL});
    }

    co_await Decode(std::bind_front(SmartMediaUtils::DecodeUpright, response.body, decodeSize), attempt);
    // An event listener may have begun another load during `Decode`, hence the new check. While
    // the attempt stands and `url` is still the source, `decodeSize` is unchanged too, since
    // setting either one begins anew; the key therefore fits the picture.
    if (!attempt.IsCancelled() && url == source && !_loadedTexture.isNull()) {
        recent.insert({source, decodeSize}, new RecentPicture{_loadedTexture, Clock::RealTime()},
                      _loadedTexture.sizeInBytes());
    }
}

Async<> SmartImageViewer::Decode(std::function<LoadedPicture()> work, Engine::Cancellation attempt)
{
    const auto picture = co_await Engine::RunOnWorker(std::move(work));
    if (attempt.IsCancelled() || IsDestroyed())
        co_return;
    if (picture.code == StatusCodes::Ok)
        Log::Info("Texture loaded successfully. Dimensions: {0}x{1}", picture.image.width(), picture.image.height());
    Finish(picture);
}

void SmartImageViewer::Finish(const LoadedPicture& picture)
{
    // A picture that could not be had leaves the one before; one that would not decode has replaced it.
    const bool keepsPicture = picture.code != StatusCodes::Ok && picture.code != StatusCodes::FailedToLoad
        && picture.code != StatusCodes::UnexpectedErrorWhenLoading;
    Display(keepsPicture ? _loadedTexture : picture.image, picture.code != StatusCodes::Ok);
    if (failed)
        OnImageFailedToOpen.Raise(picture.code);
    else
        OnImageOpenedSuccessfully.Raise();
}

void SmartImageViewer::Show(const QImage& image)
{
    std::exchange(load, {}).Cancel();
    Display(image, false);
}

void SmartImageViewer::Display(const QImage& image, bool afterFailure)
{
    _loadedTexture = image;
    loading = false;
    failed = afterFailure;
    // The cast keeps the fraction: 400x300 gives 1.33, where whole numbers would give 1. A null
    // image has height 0 and must not get here.
    if (OverrideAspectRatio && aspectRatioFitter && !image.isNull())
        aspectRatioFitter->SetAspectRatio(qreal(image.width()) / image.height());
    // One signal after all the fields are set, so that bindings do not see a new picture with old
    // flags.
    emit changed();
}

} // namespace Tillora
