/*
 * Brings up an XR manager with a provider of the test's choice and records what it reports about
 * two poster images. Start installs the factory, fills the image library, subscribes to changes
 * and only then starts the subsystems, so the first reports already reach the map of seen images.
 */
#pragma once

#include "engine/xr/XrManager.h"
#include "engine/xr/managers/XrRaycastManager.h"
#include "engine/xr/managers/XrSession.h"
#include "engine/xr/managers/XrTrackedImageManager.h"
#include "engine/xr/views/SyntheticViews.h"
#include "support/RuntimeTest.h"

namespace Testing {

/// A started provider that knows the posters "0" and "1", and what it last said of each.
class XrTest : public RuntimeTest {
protected:
    template<class Provider, class... Args>
    Provider& Start(float posterWidth, Args... args)
    {
        // Captured by value, as the factory outlives this call.
        manager->createProvider = [args...] { return std::make_unique<Provider>(args...); };
        manager->InitializeLoader();
        const auto library = images->CreateRuntimeLibrary();
        for (const unsigned poster : {0, 1})
            EXPECT_TRUE(Await(library->Add(QString::number(poster), Poster(poster), posterWidth)));
        images->SetReferenceLibrary(library);
        // Added and updated images overwrite the entry of the same name and nothing is erased, so
        // the map holds the last report.
        images->OnChanged.Add(images.Get(), [this](const Engine::XrTrackedImagesChanged& changes) {
            for (const auto* list : {&changes.added, &changes.updated}) {
                for (const auto& image : *list)
                    seen[image.name] = image;
            }
        });
        Engine::XrSession::CheckAvailability();
        manager->StartSubsystems();
        return *Engine::XrManager::Active<Provider>();
    }

    Engine::Ref<Engine::XrManager> manager = Spawn<Engine::XrManager>();
    Engine::Ref<Engine::XrTrackedImageManager> images = Spawn<Engine::XrTrackedImageManager>();
    Engine::Ref<Engine::XrRaycastManager> raycasts = Spawn<Engine::XrRaycastManager>();
    std::map<QString, Engine::XrTrackedImage> seen;
};

} // namespace Testing
