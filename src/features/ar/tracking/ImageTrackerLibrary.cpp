/*
 * Builds the library of pictures that the tracker scans for, and answers questions about it.
 * SetTrackedImages replaces the pictures and starts BuildLibrary, which creates an empty runtime
 * library, lets CompileImages add the valid pictures one after another, and hands the result to
 * the manager. A picture that fails is logged and skipped, so a library may be ready with fewer
 * pictures than were set. The getters read the pictures as they were set, compiled or not.
 */
#include "features/ar/tracking/ConfigurableImageTracker.h"

namespace Tillora {

void ConfigurableImageTracker::SetTrackedImages(std::vector<LocalTrackedImage> images)
{
    availableImages = std::move(images);
    runtimeLibrary = nullptr;
    _registeredImageNames.clear();
    if (currentState != TrackingState::NotInitialized)
        ResetExperience();
    // A build that is still running walks availableImages by reference, and that vector has just
    // been replaced, so the build has to end before it can resume.
    libraryBuild.Stop();
    libraryBuild = StartRoutine(BuildLibrary());
}

void ConfigurableImageTracker::SetTrackedImagesFromTextures(const QMap<QString, QImage>& textures, float defaultSize)
{
    std::vector<LocalTrackedImage> images;
    for (const auto& [name, texture] : textures.asKeyValueRange())
        images.push_back({name, texture, defaultSize});
    SetTrackedImages(std::move(images));
}

Routine ConfigurableImageTracker::BuildLibrary()
{
    libraryInitialized = false;
    if (!HasManager())
        co_return;
    // The manager is off while its library is exchanged, and nothing in this routine turns it on
    // again.
    trackedImageManager->SetEnabled(false);
    runtimeLibrary = trackedImageManager->CreateRuntimeLibrary();
    if (!runtimeLibrary)
        UpdateStatus("Error: Mutable runtime library not supported on this platform.");
    else if (std::ranges::none_of(availableImages, &LocalTrackedImage::IsValid))
        UpdateStatus("Error: No valid images to schedule");
    else
        co_await CompileImages();
    // Cleared before the event, so that its handlers find IsBuildingLibrary() false and may set
    // new images at once.
    libraryBuild = {};
    OnSetTrackedImagesCompleted.Raise();
}

Routine ConfigurableImageTracker::CompileImages()
{
    // The two error branches below together match what IsValid refuses: of five pictures, one
    // without a name and one without a texture, valid is 3 and the loop compiles three.
    const auto valid = std::ranges::count_if(availableImages, &LocalTrackedImage::IsValid);
    UpdateStatus(Format("Compiling {0} images...", valid));
    int completed = 0;
    for (const LocalTrackedImage& image : availableImages) {
        if (image.name.isEmpty()) {
            Log::Error("[DEBUG_SCANNER] Cannot add image with empty name");
        } else if (image.texture.isNull()) {
            Log::Error("[DEBUG_SCANNER] Cannot add image '{}' - texture is null", image.name);
        } else {
            // Compile deals with a failed picture itself and returns as usual, so the progress
            // counts attempts: it reaches 3/3 even if one of the three was refused.
            co_await Compile(image);
            UpdateStatus(Format("Compiling images... {0}/{1}", ++completed, valid));
        }
    }

    const int successful = runtimeLibrary->Count();
    if (successful == 0) {
        runtimeLibrary = nullptr;
        UpdateStatus("Error: No images compiled successfully");
        co_return;
    }
    trackedImageManager->SetReferenceLibrary(runtimeLibrary);
    libraryInitialized = true;
    // This total includes the invalid pictures: with five set, three valid and two compiled it
    // reads 2/5, while the warning below says 2 out of 3. Registered names form a set, so two
    // pictures of one name count once here.
    UpdateStatus(Format("Library ready with {0}/{1} images", GetRegisteredImageCount(), GetImageCount()));
    if (successful < valid)
        Log::Warning("[DEBUG_SCANNER] Only {0} out of {1} images compiled successfully", successful, valid);
}

// The picture is taken by value, so the coroutine holds its own copy while it waits for the job.
Routine ConfigurableImageTracker::Compile(LocalTrackedImage image)
{
    const auto job = runtimeLibrary->Add(image.name, image.texture, image.physicalImageSize);
    Log::Info("[DEBUG_SCANNER] Scheduled image '{}' for compilation", image.name);
    // Counts as failed until the job yields true: a false result leaves this text, and an
    // exception puts its own in place.
    QString failure = "ErrorInvalidImage";
    try {
        if (co_await job)
            failure.clear();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }

    if (failure.isEmpty()) {
        _registeredImageNames.insert(image.name);
        Log::Info("[DEBUG_SCANNER] Successfully compiled image '{}'", image.name);
    } else {
        Log::Error("[DEBUG_SCANNER] Failed to compile image '{0}': {1}", image.name, failure);
        Log::Error(
            "[DEBUG_SCANNER] Image '{}' may need: better lighting, more contrast, or distinct features. Size: {}x{}",
            image.name, image.texture.width(), image.texture.height());
    }
}

// For DynamicCreation this leaves libraryInitialized as the build set it. The inspector's library
// needs no build, so it is marked ready here.
void ConfigurableImageTracker::InstallLibrary()
{
    if (librarySource == LibrarySource::DynamicCreation) {
        trackedImageManager->SetReferenceLibrary(runtimeLibrary);
    } else if (!referenceImageLibrary) {
        UpdateStatus("Error: No reference image library assigned in Inspector");
    } else {
        trackedImageManager->SetReferenceLibrary(referenceImageLibrary);
        libraryInitialized = true;
        UpdateStatus(Format("Using inspector reference library with {0} images", referenceImageLibrary->Count()));
    }
}

bool ConfigurableImageTracker::HasManager()
{
    if (!trackedImageManager)
        UpdateStatus("Error: No AR Tracked Image Manager assigned");
    return trackedImageManager;
}

// Gives a copy, and of several pictures with the same name the first.
std::optional<LocalTrackedImage> ConfigurableImageTracker::GetTrackedImageData(const QString& name) const
{
    const auto found = std::ranges::find(availableImages, name, &LocalTrackedImage::name);
    return found == availableImages.end() ? std::nullopt : std::optional(*found);
}

QImage ConfigurableImageTracker::GetTrackedObjectTexture(const QString& name) const
{
    // An unknown name falls back to a default picture, whose texture is a null QImage.
    return GetTrackedImageData(name).value_or(LocalTrackedImage()).texture;
}

QString ConfigurableImageTracker::GetDiagnosticInfo() const
{
    const auto spelt = [](bool value) { return value ? "True" : "False"; };
    // The manager reads False both when none is assigned and when it is disabled.
    return Format("[TrackerDiag] availableImages={}, registeredImages={}, libReady={}, runtimeLib={}, manager={}",
                  GetImageCount(), GetRegisteredImageCount(), spelt(libraryInitialized),
                  runtimeLibrary ? "READY" : "NULL", spelt(trackedImageManager && trackedImageManager->IsEnabled()));
}

} // namespace Tillora
