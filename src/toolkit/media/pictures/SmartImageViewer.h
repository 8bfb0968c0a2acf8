#pragma once

#include "engine/net/Cancellation.h"
#include "engine/runtime/Vocabulary.h"
#include "toolkit/media/RotatableParentAspectRatioFitter.h"
#include "toolkit/media/SmartMediaUtils.h"

namespace Tillora {

/// Loads one picture, upright and off the main thread, for a `Picture` to show. A new load cancels the one before.
/// It also loads while its node is inactive.
class SmartImageViewer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(int decodeSize READ DecodeSize WRITE SetDecodeSize)
    Q_PROPERTY(QString examplePathOrUrl MEMBER examplePathOrUrl)
    Q_PROPERTY(bool overrideAspectRatio MEMBER OverrideAspectRatio)
    Q_PROPERTY(Tillora::RotatableParentAspectRatioFitter* aspectRatioFitter MEMBER aspectRatioFitter)
    Q_PROPERTY(QImage rawImage READ RawImage NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)

public:
    /// For an address that came from the backend: anything but http(s) fails.
    void LoadImageFromUrl(const QString& url);
    /// For what the user or the app itself chose: anything but a web address is read as a local file.
    void LoadImage(const QString& pathOrUrl);
    void LoadImageFromPath(const QString& path);
    /// No bytes clear the picture, without an event.
    void LoadImageFromBytes(const QByteArray& imageBytes);
    /// Ends the load and shows a picture that is in memory, without an event.
    void Show(const QImage& image);
    void Clear() { Show({}); }

    /// The web address that a binding has given. Its picture is kept for a while, for a card that is built again.
    QString Source() const { return source; }
    void SetSource(const QString& url);
    /// The pixels of the shorter side that a picture is reduced to; 0 for the full picture.
    int DecodeSize() const { return decodeSize; }
    void SetDecodeSize(int pixels);

    const QImage& RawImage() const { return _loadedTexture; }
    bool IsLoading() const { return loading; }
    bool HasFailed() const { return failed; }

    Event<> OnImageOpenedSuccessfully;
    Event<StatusCodes> OnImageFailedToOpen;

    bool OverrideAspectRatio = true;
    Ref<RotatableParentAspectRatioFitter> aspectRatioFitter;
    QString examplePathOrUrl;

protected:
    void OnStart() override;
    void OnDestroy() override { load.Cancel(); }

private:
    Engine::Cancellation BeginLoad();
    void LoadSource();
    Async<> Fetch(QString url, Engine::Cancellation attempt);
    Async<> Decode(std::function<SmartMediaUtils::LoadedPicture()> work, Engine::Cancellation attempt);
    void Finish(const SmartMediaUtils::LoadedPicture& picture);
    void Display(const QImage& image, bool afterFailure);

    QString source;
    int decodeSize = 384;
    QImage _loadedTexture;
    bool loading = false;
    bool failed = false;
    Engine::Cancellation load;
};

} // namespace Tillora
