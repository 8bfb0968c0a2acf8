#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Says why a list has nothing to show.
class EmptyStateCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString emptyStateTitleText MEMBER emptyStateTitleText NOTIFY changed)
    Q_PROPERTY(QString emptyStateDescriptionText MEMBER emptyStateDescriptionText NOTIFY changed)

public:
    void Setup(const QString& title, const QString& description)
    {
        Set(emptyStateTitleText, title);
        Set(emptyStateDescriptionText, description);
    }

    QString emptyStateTitleText;
    QString emptyStateDescriptionText;
};

} // namespace Tillora
