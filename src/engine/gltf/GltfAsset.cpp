#include "engine/gltf/GltfAsset.h"

#include "engine/gltf/File.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/runtime/Memory.h"
#include "engine/runtime/Worker.h"

namespace Engine {
namespace {

void ThrowIfCalledOff(const Cancellation& cancellation)
{
    if (cancellation.IsCancelled())
        throw Gltf::Error("the load was called off");
}

Async<QByteArray> Download(QString url, Cancellation cancellation)
{
    const auto response = co_await HttpClient().Send({.url = url, .cancellation = cancellation});
    ThrowIfCalledOff(cancellation);
    if (!response.IsSuccess())
        throw Gltf::Error("the download failed: " + response.error.toStdString());
    co_return response.body;
}

} // namespace

Async<std::shared_ptr<const Gltf::Model>> Gltf::Load(QString url, Cancellation cancellation)
{
    ReturnLargeBlocksWhenFreed(); // the file, its document and its model
    QByteArray bytes = co_await Download(url, cancellation);
    RunOnWorker(ReleaseFreeMemory); // what the download went through, while the file is parsed
    auto file = co_await RunOnWorker([bytes = std::move(bytes)] { return std::make_shared<File>(bytes); });
    ThrowIfCalledOff(cancellation);

    for (const auto& [address, required] : file->ExternalAddresses()) {
        const QString resolved = QUrl(url).resolved(QUrl(address)).toString(QUrl::FullyEncoded);
        if (!IsWebUrl(resolved))
            throw Error("it refers to a file that is not on the web");
        try {
            file->Supply(address, co_await Download(resolved, cancellation));
        } catch (const Error&) {
            if (required || cancellation.IsCancelled())
                throw;
        }
    }

    auto model = co_await RunOnWorker(
        [decoded = file]() mutable { return std::make_shared<const Model>(std::exchange(decoded, {})->Decode()); });
    // Letting go of a large file takes a while, and the memory that its decoding took goes back after it: the model is
    // shown meanwhile.
    RunOnWorker([file = std::move(file)]() mutable {
        file.reset();
        ReleaseFreeMemory();
    });
    ThrowIfCalledOff(cancellation);
    co_return model;
}

Async<bool> GltfAsset::Load(QString url, Cancellation cancellation)
{
    error.clear();
    try {
        model = co_await Gltf::Load(url, cancellation);
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
        if (cancellation.IsCancelled())
            Log::Info("The load of the model {0} was called off", UrlForLog(url));
        else
            Log::Error("The model {0} cannot be loaded: {1}", UrlForLog(url), error);
        co_return false;
    }
    for (const auto& warning : model->warnings)
        Log::Warning("The model {0}: {1}", UrlForLog(url), warning);
    co_return model->defaultScene ? InstantiateScene(static_cast<int>(*model->defaultScene)) : !IsDestroyed();
}

bool GltfAsset::InstantiateScene(int index)
{
    if (index < 0 || index >= SceneCount() || IsDestroyed())
        return false;
    model->Instantiate(index, GetNode());
    return true;
}

} // namespace Engine
