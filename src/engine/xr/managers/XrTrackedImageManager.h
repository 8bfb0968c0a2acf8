#pragma once

#include "engine/runtime/Component.h"
#include "engine/scene3d/Transform.h"
#include "engine/xr/XrImageLibrary.h"
#include "engine/xr/XrTypes.h"

namespace Engine {

/// A picture that has been seen. Its node is where it was seen last, turned as an `XrSighting` says.
struct XrTrackedImage {
    static constexpr QLatin1String DefaultNodeName{"Tracked Image"};

    QString name;
    XrTrackingState state = XrTrackingState::None;
    Ref<Transform> node;
};

struct XrTrackedImagesChanged {
    std::vector<XrTrackedImage> added;
    /// Seen again; or, once and in the state `None`, no longer in view.
    std::vector<XrTrackedImage> updated;
};

/// While enabled, reports the pictures of its library that are in view: also those that already were when it was
/// enabled.
class XrTrackedImageManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<XrTrackedImagesChanged> OnChanged;

    /// Null while no provider is loaded.
    static XrImageLibraryPtr CreateRuntimeLibrary();
    void SetReferenceLibrary(XrImageLibraryPtr value);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TellProvider() const;
    void Report(const std::vector<XrSighting>& sightings);

    XrImageLibraryPtr library;
    std::map<QString, XrTrackedImage> images;
};

} // namespace Engine
