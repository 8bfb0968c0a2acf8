#include "engine/gltf/GltfAsset.h"

#include "engine/gltf/File.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/runtime/Worker.h"

namespace Engine {
namespace {

Async<QByteArray> Download(QString url)
{
    const auto response = co_await HttpClient().Get(url);
    if (!response.IsSuccess())
        throw Gltf::Error("the download failed: " + response.error.toStdString());
    co_return response.body;
}

} // namespace

Async<std::shared_ptr<const Gltf::Model>> Gltf::Load(QString url)
{
    QByteArray bytes = co_await Download(url);
    auto file = co_await RunOnWorker([bytes = std::move(bytes)] { return std::make_shared<File>(bytes); });

    for (const auto& [address, required] : file->ExternalAddresses()) {
        const QString resolved = QUrl(url).resolved(QUrl(address)).toString(QUrl::FullyEncoded);
        if (!IsWebUrl(resolved))
            throw Error("it refers to a file that is not on the web");
        try {
            file->Supply(address, co_await Download(resolved));
        } catch (const Error&) {
            if (required)
                throw;
        }
    }

    // The worker also lets go of the parsed file, which takes a while for a large one.
    co_return co_await RunOnWorker([file = std::move(file)]() mutable {
        return std::make_shared<const Model>(std::exchange(file, {})->Decode());
    });
}

Async<bool> GltfAsset::Load(QString url)
{
    error.clear();
    try {
        model = co_await Gltf::Load(url);
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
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
