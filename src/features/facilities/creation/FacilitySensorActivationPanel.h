#pragma once

#include "features/facilities/creation/OptionCards.h"

namespace Tillora {

enum class FacilitySensorType { FarmBot, AgriDrone, SmartTrap };

/// Offers kinds of sensor for a facility that has just been created. The backend has no place for the choice yet.
class FacilitySensorActivationPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::FacilityOptionCard* farmbotCard MEMBER farmbotCard)
    Q_PROPERTY(Tillora::FacilityOptionCard* agriDroneCard MEMBER agriDroneCard)
    Q_PROPERTY(Tillora::FacilityOptionCard* smartTrapCard MEMBER smartTrapCard)

public:
    /// Toggles the card of that kind, which is `isSelected` now.
    void SelectFacilityType(FacilitySensorType kind, bool isSelected) const { CardOf(kind)->SetSelected(!isSelected); }
    Q_INVOKABLE void Close() { SetNodeActive(false); }

protected:
    void OnEnable() override
    {
        using enum FacilitySensorType;
        for (const FacilitySensorType kind : {FarmBot, AgriDrone, SmartTrap}) {
            CardOf(kind)->SetSelected(false);
            Listen(CardOf(kind)->OnClicked, [this, kind] { SelectFacilityType(kind, CardOf(kind)->isSelected); });
        }
    }

private:
    Ref<FacilitySensorTypeCard> CardOf(FacilitySensorType kind) const
    {
        return std::array{farmbotCard, agriDroneCard, smartTrapCard}.at(std::size_t(kind));
    }

    Ref<FacilitySensorTypeCard> farmbotCard;
    Ref<FacilitySensorTypeCard> agriDroneCard;
    Ref<FacilitySensorTypeCard> smartTrapCard;
};

} // namespace Tillora
