#pragma once

#include "engine/runtime/Vocabulary.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

/// Says why a list has nothing to show. A list that loads its content gives its state to `Load()`: the card then shows
/// itself for an empty list only after a load that succeeded, and tells the failure of one that did not.
class EmptyStateCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString emptyStateTitleText MEMBER emptyStateTitleText NOTIFY changed)
    Q_PROPERTY(QString emptyStateDescriptionText MEMBER emptyStateDescriptionText NOTIFY changed)
    Q_PROPERTY(Tillora::LoadState* load READ LoadPointer CONSTANT)

public:
    EmptyStateCardLogic();

    void Setup(const QString& title, const QString& description)
    {
        Set(emptyStateTitleText, title);
        Set(emptyStateDescriptionText, description);
    }

    /// The load succeeded and brought nothing.
    void ShowEmpty(const QString& title, const QString& description)
    {
        Setup(title, description);
        load.Succeed(true);
    }

    LoadState& Load() { return load; }
    LoadState* LoadPointer() { return &load; }

    QString emptyStateTitleText;
    QString emptyStateDescriptionText;

private:
    LoadState load{this};
};

} // namespace Tillora
