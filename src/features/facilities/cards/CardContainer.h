#pragma once

#include "engine/widgets/CardModel.h"
#include "toolkit/feedback/EmptyStateCardLogic.h"

namespace Tillora {

/// What a `CardSection` shows: cards, or the one card that says why there are none.
class CardContainer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::EmptyStateCardLogic* emptyStateCard MEMBER emptyStateCard)
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)

public:
    template<class T>
    T* Add()
    {
        return cards.Add<T>();
    }

    void Clear()
    {
        cards.Clear();
        emptyStateCard->Load().Begin();
    }

    void ShowEmptyState(const QString& title, const QString& description)
    {
        emptyStateCard->ShowEmpty(title, description);
    }

    /// For a list that the backend fills.
    LoadState& Load() { return emptyStateCard->Load(); }

    Engine::CardModel* Cards() { return &cards; }

private:
    Ref<EmptyStateCardLogic> emptyStateCard;
    Engine::CardModel cards{this};
};

} // namespace Tillora
