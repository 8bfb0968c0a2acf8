#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/ItemPose.h"

namespace Tillora {

/// Moves its panel down by the panel's own height when it starts.
class SetNegativeHeightPosition : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override
    {
        if (auto* panel = dynamic_cast<Panel*>(GetNode())) {
            auto* pose = Engine::ItemPose::Of(panel);
            pose->SetPosition({pose->Position().x(), -panel->height()});
        }
    }
};

} // namespace Tillora
