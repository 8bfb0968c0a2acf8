/*
 * Builds a data provider for one model and its anchor pictures and starts the viewer with it.
 * OnWake takes the address and the pictures from the configuration; Load, run at start or by the
 * button, then makes a fresh provider, downloads the pictures one by one and initializes the
 * viewer. Anchors added later go into the current provider and initialize the viewer again. The
 * viewer's reports come back through callbacks that log, show a notice or emit a signal.
 */
#include "devpages/viewer/ModelViewerDemoInitializer.h"

#include "core/config/Configuration.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/runtime/Worker.h"
#include "toolkit/Feedback.h"
#include "toolkit/media/SmartMediaUtils.h"

namespace Tillora {
namespace {

struct ConfiguredPicture {
    QString anchorId;
    QString url;
    float sizeInCm = 10;
    std::vector<float> position;
    float yawDegrees = 0;
};
// Describes the members to Boost.Describe by name. A member added to the struct has to be added
// here too, or code that goes by the description won't see it.
BOOST_DESCRIBE_STRUCT(ConfiguredPicture, (), (anchorId, url, sizeInCm, position, yawDegrees))

QMatrix4x4 PoseOf(const QVector3D& position, const QVector3D& rotation, const QVector3D& scale)
{
    // Qt reads the angles in degrees as pitch, yaw and roll about x, y and z, so a configured yaw
    // of 90 arrives as (0, 90, 0).
    return Engine::TRS(position, QQuaternion::fromEulerAngles(rotation), scale);
}

// Returns a null image on failure, after logging whether the request failed or its bytes held no
// picture. The URL is taken by value because the coroutine outlives the call.
Async<QImage> DownloadTexture(QString url)
{
    const auto response =
        co_await Engine::HttpClient().Send({.url = url, .maxBytes = SmartMediaUtils::LargestPictureBytes});
    QImage texture;
    // Decoding runs on a worker so that a large picture doesn't hold up the calling thread. The
    // lambda owns its bytes.
    if (response.IsSuccess())
        texture = co_await Engine::RunOnWorker(
            [bytes = response.body] { return SmartMediaUtils::DecodeUpright(bytes).image; });
    if (texture.isNull())
        Log::Error("[ModelViewerDemo] Failed to load texture: {0}",
                   response.IsSuccess() ? "no picture" : response.error);
    co_return texture;
}

} // namespace

void ModelViewerDemoInitializer::OnWake()
{
    if (layers && exampleLayer)
        layers->availableLayers = {{"example", exampleLayer->Name(), exampleLayer}};

    modelUrl = Configuration::At("demo.modelUrl").ToString();
    for (auto& picture : Engine::Json::Read<std::vector<ConfiguredPicture>>(Configuration::At("demo.pictures"))) {
        // Pads missing coordinates with 0 and drops extra ones, so the three reads below stay in
        // range: [1.5] becomes (1.5, 0, 0).
        picture.position.resize(3);
        demoImages.push_back({.id = picture.anchorId,
                              .name = picture.anchorId,
                              .imageUrl = picture.url,
                              .position = {picture.position[0], picture.position[1], picture.position[2]},
                              .rotation = {0, picture.yawDegrees, 0},
                              .sizeInCm = picture.sizeInCm});
    }
}

void ModelViewerDemoInitializer::OnStart()
{
    if (urlInputField)
        urlInputField->SetText(modelUrl);
    // With a load button, nothing is loaded until it is clicked.
    if (!hasLoadButton)
        Load();
}

void ModelViewerDemoInitializer::OnLoadButtonClicked()
{
    if (urlInputField)
        modelUrl = urlInputField->Text();
    Load();
}

Async<> ModelViewerDemoInitializer::Load()
{
    if (!modelViewerController)
        co_return Log::Error("[ModelViewerDemo] ModelViewerController reference is missing!");
    Log::Info("[ModelViewerDemo] Starting initialization with URL: {0}", Engine::UrlForLog(modelUrl));

    const auto content = std::make_shared<SimpleModelAssetContentData>();
    content->model = modelUrl;
    const auto asset = std::make_shared<SimpleAssetData>();
    // The same assetId goes into the asset and the scene object; that shared value is what links
    // the model's placement to its address.
    asset->id = assetId;
    asset->assetType = "model";
    asset->content = content;
    const auto object = std::make_shared<SimpleSceneObjectData>();
    object->id = modelId;
    object->assetID = assetId;

    // A new provider for each load, so anchors and assets of the former one don't carry over.
    dataProvider = std::make_shared<ExampleDataProvider>();
    dataProvider->SetModelData(object);
    dataProvider->AddAsset(asset);
    // Goes over a copy, because demoImages is public and may change while a download is awaited.
    // The viewer isn't refreshed per picture; it starts once, after the last one. A picture that
    // fails is left out and the rest still load.
    for (const auto& image : std::vector(demoImages)) {
        if (!image.imageUrl.isEmpty())
            co_await AddImageAnchor(image, false);
    }
    InitializeViewer();
    Log::Info("[ModelViewerDemo] Model Viewer initialization complete.");
}

Async<> ModelViewerDemoInitializer::AddImageAnchor(DemoImageAnchorConfig image, bool refreshViewer)
{
    // Holds on to the provider of this moment. If Load replaces dataProvider during the download,
    // the picture still goes to the one it was meant for.
    const auto provider = dataProvider;
    if (!provider)
        co_return;
    Log::Info("[ModelViewerDemo] Loading anchor image from: {0}", Engine::UrlForLog(image.imageUrl));
    const QImage texture = co_await DownloadTexture(image.imageUrl);
    if (texture.isNull())
        co_return;
    provider->AddAnchor(
        {image.id, image.name, PoseOf(image.position, image.rotation, image.scale), image.sizeInCm, texture});
    if (refreshViewer)
        InitializeViewer();
}

void ModelViewerDemoInitializer::AddExampleAnchor(const QString& id, const QString& name, QVector3D position,
                                                  QVector3D rotation, QVector3D scale, float size)
{
    if (!dataProvider)
        return;
    // Adds an anchor without a picture, so unlike AddImageAnchor it has nothing to wait for.
    dataProvider->AddAnchor({id, name, PoseOf(position, rotation, scale), size});
    InitializeViewer();
}

// Builds the callbacks anew and passes the current provider, so it serves the first start and each
// later refresh alike.
void ModelViewerDemoInitializer::InitializeViewer()
{
    if (!modelViewerController)
        return;
    const Ref self = this;
    ModelViewerCallbacks callbacks;
    callbacks.OnShowLoading = [self] { self->ShowIndicator(true); };
    callbacks.OnHideLoading = [self] { self->ShowIndicator(false); };
    callbacks.OnError = [](const QString& message) {
        Log::Error("[ModelViewerDemo] Error initializing viewer: {0}", message);
        NotifyNegative("Request Error", message);
    };
    callbacks.OnBackPressed = [self] {
        Log::Info("[ModelViewerDemo] Back button clicked - should return to main menu.");
        emit self->backPressed();
    };
    callbacks.OnAnchorSelected = [](const QString& id) {
        Log::Info("[ModelViewerDemo] User selected anchor: {0}", id);
    };
    callbacks.OnOverlayVisibilityChanged = [](bool visible) {
        Log::Info("[ModelViewerDemo] Overlay UI visibility should be: {0}", visible);
    };
    modelViewerController->Initialize(dataProvider, callbacks);
}

void ModelViewerDemoInitializer::ShowIndicator(bool shown)
{
    Set(loadingIndicator, shown);
    Log::Info("[ModelViewerDemo] {0}", shown ? "Loading started..." : "Loading finished.");
}

} // namespace Tillora
