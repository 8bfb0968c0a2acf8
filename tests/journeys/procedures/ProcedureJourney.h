#pragma once

#include "features/ar/hazards/HazardManager.h"
#include "journeys/support/ARJourney.h"

#include <boost/json.hpp>

namespace Tillora {

/// On the page "Procedure in AR", before the pump.
class ProcedureJourney : public Testing::ARJourney {
protected:
    static constexpr QVector3D Pump{1.8f, 0.35f, -9.2f};
    static constexpr QVector3D BeforeThePump{0.5f, 1.6f, -7.3f};

    void Open()
    {
        OpenDeveloperPage("Procedure in AR");
        See("Switch off the motor");
        LookAt(Pump, BeforeThePump);
    }

    void Choose(const QStringList& visuals)
    {
        Tap("Visuals");
        for (const auto& visual : visuals)
            Tap(visual);
        Press(Qt::Key_Escape);
        SeeNo("Guide");
    }

    static bool AlarmSounds() { return Find<HazardManager>()->GetComponent<Engine::AudioSource>()->IsPlaying(); }

    /// As if the procedure had been edited elsewhere: from the next opening of the page on, the backend sends its
    /// items with `change` made to the metadata of each. Opens the page once, to learn how it asks for them.
    void ChangeItems(const std::function<void(boost::json::object& metadata)>& change)
    {
        OpenDeveloperPage("Procedure in AR");
        See("Switch off the motor");
        Press(Qt::Key_Escape);
        See("Developer pages");

        // The page asks for the procedures of each space, and then for the items of the first one found.
        const auto asked = sandbox.Requests("RetrieveSceneData");
        ASSERT_GE(asked.size(), 2u);
        const auto& items = asked.back();
        boost::json::value data =
            sandbox.As("owner", items.Header("organization"), items.query, items.variables).Tree();
        for (auto& object : data.at("sceneObjects").at("items").as_array())
            change(object.at("metadata").as_object());
        sandbox.AddFault({.operation = "RetrieveSceneData", .count = int(asked.size()) - 1});
        sandbox.AddFault({.operation = "RetrieveSceneData",
                          .body = QString::fromUtf8(Engine::Json::Serialize(boost::json::object{{"data", data}}))});
    }
};

} // namespace Tillora
