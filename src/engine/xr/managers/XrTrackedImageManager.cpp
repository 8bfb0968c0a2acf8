/*
 * Hands its library to the active provider and turns the sightings that come back into nodes and
 * change events. The nodes are kept by picture name, so a picture that returns gets its old node
 * back.
 */
#include "engine/xr/managers/XrTrackedImageManager.h"

#include "engine/xr/XrManager.h"

namespace Engine {

XrImageLibraryPtr XrTrackedImageManager::CreateRuntimeLibrary()
{
    return XrManager::ActiveLoader() ? std::make_shared<XrImageLibrary>() : nullptr;
}

void XrTrackedImageManager::SetReferenceLibrary(XrImageLibraryPtr value)
{
    library = std::move(value);
    TellProvider();
}

void XrTrackedImageManager::OnWake()
{
    // Added on waking, not on enabling, so that a provider loaded while this is disabled gets the
    // library too, with the search off.
    XrManager::OnLoaderChanged.Add(this, &XrTrackedImageManager::TellProvider);
}

void XrTrackedImageManager::OnEnable()
{
    Listen(XrProvider::OnPicturesSeen, &XrTrackedImageManager::Report);
    TellProvider();
}

void XrTrackedImageManager::OnDisable()
{
    // Changed without an event. With the state already None, Report will not announce these
    // pictures as lost later on.
    for (auto& [name, image] : images)
        image.state = XrTrackingState::None;
    TellProvider();
}

void XrTrackedImageManager::OnDestroy()
{
    SetReferenceLibrary(nullptr);
}

void XrTrackedImageManager::TellProvider() const
{
    if (auto* provider = XrManager::ActiveLoader())
        provider->SetSearch(library, IsActiveAndEnabled());
}

void XrTrackedImageManager::Report(const std::vector<XrSighting>& sightings)
{
    XrTrackedImagesChanged changes;
    for (auto& [name, image] : images) {
        const bool inView = std::ranges::count(sightings, name, &XrSighting::name) > 0;
        // exchange lets a loss through once; in later frames the state is already None.
        if (!inView && std::exchange(image.state, XrTrackingState::None) != XrTrackingState::None)
            changes.updated.push_back(image);
    }
    for (const XrSighting& sighting : sightings) {
        XrTrackedImage& image = images[sighting.name];
        // An unknown name has just got an empty entry, whose missing node marks it as new.
        const bool isNew = !image.node;
        image = {sighting.name, sighting.state,
                 isNew ? GetNode()->CreateChild<Transform>(XrTrackedImage::DefaultNodeName) : image.node.Get()};
        image.node->SetPositionAndRotation(sighting.pose.position, sighting.pose.rotation);
        (isNew ? changes.added : changes.updated).push_back(image);
    }
    if (!changes.added.empty() || !changes.updated.empty())
        OnChanged.Raise(changes);
}

} // namespace Engine
