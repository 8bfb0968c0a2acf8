#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// One of a few choices, which `OptionTile` shows.
class FacilityOptionCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSelected MEMBER isSelected NOTIFY changed)

public:
    void SetSelected(bool selected) { Set(isSelected, selected); }
    Q_INVOKABLE void Click() const { OnClicked.Raise(); }

    bool isSelected = false;
    Event<> OnClicked;
};

using FacilitySensorTypeCard = FacilityOptionCard;

} // namespace Tillora
