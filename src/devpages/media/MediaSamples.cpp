/*
 * Looks up demo media addresses in the configuration, opens media in the shared viewer, and keeps
 * the labels of two stream buttons in step with their state.
 */
#include "devpages/media/MediaSamples.h"

#include "core/config/Configuration.h"
#include "engine/json/Json.h"
#include "toolkit/media/viewer/MediaViewerGlobalManager.h"

namespace Tillora {

// The kind forms the key, so "image" reads demo.imageUrl. The try block spans the whole body: a
// JSON error becomes a warning and an empty string.
QString MediaSamples::UrlOf(const QString& kind)
try {
    return Engine::Json::Read<QString>(Configuration::At(Format("demo.{0}Url", kind)));
} catch (const Engine::Json::Error& error) {
    Log::Warning("The configuration has no usable demo.{0}Url: {1}", kind, error.what());
    return {};
}

void MediaSamples::Open(const QString& kind, const QString& url)
{
    const auto viewer = MediaViewerGlobalManager::Instance;
    if (!viewer)
        return;
    // The name is the last part of the path, so a URL ending in clips/barn.mp4 gives "barn.mp4".
    const AttachmentData attachment{.Name = QUrl(url).fileName(), .Source = url, .Optimized = url};
    if (kind == "image")
        viewer->OpenImageViewer(attachment, {});
    else if (kind == "video")
        viewer->OpenVideoViewer(attachment, {});
    else
        viewer->OpenAudioViewer(attachment, {});
}

void MediaSamples::OpenTexture(const QImage& texture)
{
    if (const auto viewer = MediaViewerGlobalManager::Instance)
        viewer->OpenImageViewerFromTexture(texture);
}

void DemoSmartMediaMuteButton::OnEnable()
{
    // The label names what a press will do, not the present state, so muted gives "Unmute". Until
    // the first change it keeps its initial text.
    Listen(Ref(GetComponent<SmartStreamMuteButton>())->MuteChanged,
           [this](bool muted) { Set(buttonText, muted ? "Unmute" : "Mute"); });
}

void DemoSmartMediaPlayPauseButton::OnEnable()
{
    Listen(Ref(GetComponent<SmartStreamPlayPauseButton>())->PlayPauseStateChanged,
           [this](bool playing) { Set(buttonText, playing ? "Pause" : "Play"); });
}

} // namespace Tillora
