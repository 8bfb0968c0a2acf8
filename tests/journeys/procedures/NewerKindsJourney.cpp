/*
 * Serves the app a procedure in which one step and one warning have animation types that it does
 * not know, and checks that both are kept. The answer is built from the sandbox's real data: the
 * scene and the steps are fetched separately, the types are replaced by title, and the merged
 * result is queued as the next reply. It has to be queued before the page is opened, because
 * opening it is what asks for the scene.
 */
#include "backend/requests/Operation.h"
#include "engine/json/Json.h"
#include "features/ar/hazards/HazardManager.h"
#include "journeys/support/ARJourney.h"
#include "records/scene/SceneOperations.h"

#include <boost/json.hpp>

namespace Tillora {

namespace {

using Testing::Sandbox;

const QString GreenValley = Sandbox::SeedId(2, 1);
const QString Greenhouse = Sandbox::SeedId(3, 1);
const QString MainHall = Sandbox::SeedId(4, 1);

/// The procedure as another editor may have stored it: with kinds of animation that this app does not know.
class NewerKinds : public Testing::ARJourney {
protected:
    /// The sandbox's own answer.
    boost::json::value Scene(const SceneObjectsFilter& filter) const
    {
        // Uses the `RetrieveSceneData` document and its parameters as the app's requests define
        // them, so that the result has the form that the app expects. It is sent as the owner and
        // does not pass through the app.
        const auto request =
            Document("scenes/RetrieveSceneData", Json::ToValue(RetrieveSceneParams{filter, AssetFilter()}));
        return sandbox.As("owner", GreenValley, request.Query, request.Variables).Tree();
    }

    /// The next answer for the procedures brings their steps along, with these animation types by title. The app
    /// keeps those when it then asks for the steps.
    void AnswerWithStepsOfTypes(const std::map<QString, QString>& types) const
    {
        boost::json::value data = Scene({.sceneID = Greenhouse,
                                         .depthLevels = std::vector{0, 1},
                                         .localizationProviderIDs = QStringList{MainHall},
                                         .metadataSchemaDefinitionNames = QStringList{"default", "Procedure Plan"},
                                         .order = "desc",
                                         .orderby = "depth_level_order",
                                         .includeDescendants = false});
        // The query above stops at depth level 1, while the steps lie at level 2 under their
        // procedure. They are fetched in ascending order and appended in that order.
        const boost::json::value steps = Scene({.sceneID = Greenhouse,
                                                .parentID = Sandbox::SeedId(7, 2),
                                                .depthLevels = std::vector{2},
                                                .localizationProviderIDs = QStringList{MainHall},
                                                .metadataSchemaDefinitionNames = QStringList{"Procedure Plan Item"},
                                                .order = "asc",
                                                .orderby = "depth_level_order"});
        auto& objects = data.at("sceneObjects").at("items").as_array();
        // `step` is a copy, so it can be altered and appended while `steps` stays as it was. Steps
        // whose title is not in `types` are appended unchanged.
        for (auto step : steps.at("sceneObjects").at("items").as_array()) {
            auto& metadata = step.at("metadata").as_object();
            // Each step must have a title, and a matching one an animation with a config, because
            // `at` throws when a key is missing.
            const auto type = types.find(QString::fromUtf8(metadata.at("title").as_string().c_str()));
            if (type != types.end())
                metadata.at("animation").at("config").as_object()["type"] = type->second.toStdString();
            objects.push_back(step);
        }
        // `Scene` returns what lies inside "data", so that outer level is put back before the
        // answer is served.
        const boost::json::value answer = {{"data", data}};
        sandbox.AddFault(
            {.operation = "RetrieveSceneData", .body = QString(Json::Serialize(answer, Json::Layout::Compact))});
    }

    // The alarm is the audio source on the same node as the `HazardManager`. Being static, this
    // can be handed to `WaitUntil` as it is.
    static bool AlarmSounds() { return Find<HazardManager>()->GetComponent<Engine::AudioSource>()->IsPlaying(); }
};

} // namespace

TEST_F(NewerKinds, KeepTheirStepsAndWarningsWithoutAnimation)
{
    // One title is a step and the other a warning, so both kinds of item meet an unknown type.
    AnswerWithStepsOfTypes({{"Close the valve", "spin"}, {"Live motor", "flash"}});
    OpenDeveloperPage("Procedure in AR");
    See("Switch off the motor");
    // The total shows that no step was dropped: without "Close the valve" it would be 7.
    See("1 of 8");
    Tap("Next step");
    See("Close the valve");
    Screenshot("procedure-newer-kind");

    Tap("Instructions");
    See("Live motor");
    See("Wet floor");
    Press(Qt::Key_Escape);

    LookAt({1.8f, 0.35f, -9.2f}, {0.9f, 1.6f, -8.7f});
    // The warning must still sound and show its text in the scene, although its animation is
    // unknown.
    WaitUntil("the alarm of the motor's zone", AlarmSounds);
    See("Keep clear until the motor is isolated.");
}

} // namespace Tillora
