/*
 * Gives the XR manager a factory that picks the provider from the "ar" configuration section.
 * Without that section the defaults hold and the simulated site is used; a section that cannot be
 * read, or a camera with an impossible field of view, is logged and yields no provider.
 */
#include "features/ar/session/ARProviderSetup.h"

#include "core/config/Configuration.h"
#include "engine/json/Json.h"
#include "engine/xr/camera/CameraProvider.h"
#include "engine/xr/site/SimulatedSite.h"

namespace Tillora {

namespace {

enum class ProviderKind { simulated, camera };
BOOST_DESCRIBE_ENUM(ProviderKind, simulated, camera)

struct ARSettings {
    ProviderKind provider = ProviderKind::simulated;
    QString videoFile;
    QString device;
    // Taken from the camera provider's own default, so the two cannot drift apart.
    float fieldOfView = Engine::CameraProvider::Settings().fieldOfView;
};
BOOST_DESCRIBE_STRUCT(ARSettings, (), (provider, videoFile, device, fieldOfView))

std::unique_ptr<Engine::XrProvider> CreateConfiguredProvider()
{
    ARSettings settings;
    try {
        if (const auto section = Configuration::At("ar"); !section.IsNull())
            settings = Engine::Json::Read<ARSettings>(section, "ar");
    } catch (const Engine::Json::Error& error) {
        Engine::Log::Error("[AR] The configuration is wrong: {}", error.what());
        return nullptr;
    }

    if (settings.provider == ProviderKind::simulated)
        return std::make_unique<Engine::SimulatedSite>();
    // Checked for the camera only. Both limits are allowed: 10 and 150 pass, 9.5 gives null.
    if (settings.fieldOfView < 10 || settings.fieldOfView > 150) {
        Engine::Log::Error("[AR] The configuration is wrong: ar.fieldOfView must be from 10 to 150 degrees");
        return nullptr;
    }
    return std::make_unique<Engine::CameraProvider>(
        Engine::CameraProvider::Settings{settings.videoFile, settings.device, settings.fieldOfView});
}

} // namespace

ARProviderSetup::ARProviderSetup()
{
    createProvider = CreateConfiguredProvider;
}

} // namespace Tillora
