/*
 * Holds the backend's settings as plain data, with the server's address picked by the application
 * state, and a set of priority colours.
 */
#pragma once

#include "engine/json/Describe.h"

#include <QColor>
#include <QString>

#include <chrono>

namespace Tillora {

/// Which backend this build talks to.
struct Config {
    enum class ApplicationStates { Production, Development };
    BOOST_DESCRIBE_NESTED_ENUM(ApplicationStates, Production, Development)

    QString ProductionURL;
    QString DevelopmentURL;
    ApplicationStates ApplicationState = ApplicationStates::Production;
    QString ClientID;
    // Zero unless set; `GetTimeout` gives it its unit, so 30 becomes 30 s.
    int TimeoutRequest = 0; ///< seconds

    QString GetServerURL() const
    {
        switch (ApplicationState) {
        case ApplicationStates::Production:
            return ProductionURL;
        case ApplicationStates::Development:
            return DevelopmentURL;
        }
        // Reached only if the state holds a value outside the enum.
        return {};
    }

    std::chrono::seconds GetTimeout() const { return std::chrono::seconds(TimeoutRequest); }
};
// Boost.Describe knows just the members listed here, so a new field has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(Config, (), (ProductionURL, DevelopmentURL, ApplicationState, ClientID, TimeoutRequest))

/// The priorities' reference colours. The screens take theirs from `PriorityUtility`.
struct Colors {
    // Six digits are red, green and blue: 0xFF7452 is 255, 116, 82. QColor ignores the alpha byte
    // of such a number, so the colour is opaque.
    QColor CriticalPriorityColor{0xFF7452};
    QColor HighPriorityColor{0xFF8F73};
    QColor MediumPriorityColor{0xFFAB00};
    QColor LowPriorityColor{0x0065FF};
    QColor LowestPriorityColor{0x2684FF};
};

} // namespace Tillora
