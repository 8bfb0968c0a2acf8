/*
 * Builds the simulated greenhouse anew and hands it to `site` with pictures on its walls. A
 * rebuild takes the bare building, reads the configured places and gives a picture its configured
 * pose or else the next spare one; a picture that finds no place is left out with a warning.
 * Enabling, the end of the downloads and `UsePictures` lead to a rebuild. Once `UsePictures` has
 * run, its list stands in for the downloaded one.
 */
#include "features/ar/site/GreenhouseSite.h"

#include "core/AppGlobals.h"
#include "core/config/Configuration.h"
#include "engine/json/Json.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/ar/site/Greenhouse.h"

namespace Tillora {

namespace {

struct PicturePlace {
    QString anchorId;
    std::vector<float> position;
    float yawDegrees = 0;
};
BOOST_DESCRIBE_STRUCT(PicturePlace, (), (anchorId, position, yawDegrees))

std::map<QString, Engine::Pose> ConfiguredPlaces()
{
    // The list is read in full before its first entry is placed, so a Json error in it leaves this
    // map empty and the pictures go to spare places. Of two entries with the same id, the later
    // one wins.
    std::map<QString, Engine::Pose> places;
    try {
        const auto list = Configuration::At("demo.pictures");
        for (const auto& [id, at, yaw] : Engine::Json::Read<std::vector<PicturePlace>>(list, "demo.pictures")) {
            if (at.size() == 3)
                places[id] = Greenhouse::PicturePose({at[0], at[1], at[2]}, yaw);
            else
                Log::Warning("[AR] The configured position of picture '{}' does not have three numbers", id);
        }
    } catch (const Engine::Json::Error& error) {
        Log::Warning("[AR] The configuration is wrong: {}", error.what());
    }
    return places;
}

} // namespace

void GreenhouseSite::UsePictures(std::vector<LocalTrackedImage> pictures)
{
    ownPictures = std::move(pictures);
    Rebuild();
}

void GreenhouseSite::OnEnable()
{
    Listen(AppGlobals::Instance->TrackingImagesManager->OnAllImagesDownloaded, &GreenhouseSite::Rebuild);
    Rebuild();
}

std::vector<LocalTrackedImage> GreenhouseSite::Pictures() const
{
    // A list that was set but is empty counts too: it leaves the walls bare.
    if (ownPictures)
        return *ownPictures;
    // Sorted, and with those that failed, so that each keeps its place however the downloads went.
    std::vector<LocalTrackedImage> pictures;
    // Centimetres become metres here: 25 gives 0.25.
    for (const auto& result : AppGlobals::Instance->TrackingImagesManager->GetDownloadResults())
        pictures.push_back({result->AnchorId, result->Texture, result->SizeInCm * 0.01f});
    std::ranges::sort(pictures, {}, &LocalTrackedImage::name);
    return pictures;
}

void GreenhouseSite::Rebuild()
{
    Engine::Site greenhouse = Greenhouse::Build();
    const auto configured = ConfiguredPlaces();
    const auto sparePlaces = Greenhouse::SparePlaces();
    // Moves on just for pictures without a configured place: of A, B and C with B configured, A
    // gets the first spare place and C the second.
    auto spare = sparePlaces.begin();
    for (const auto& [name, texture, width] : Pictures()) {
        if (const auto place = configured.find(name); place != configured.end())
            greenhouse.pictures.push_back({name, texture, width, place->second});
        else if (spare != sparePlaces.end())
            greenhouse.pictures.push_back({name, texture, width, *spare++});
        else
            Log::Warning("[AR] The simulated site has no room for picture '{}'", name);
    }
    site->SetSite(std::move(greenhouse));
}

} // namespace Tillora
