#pragma once

#include "engine/runtime/Component.h"

#include <QAbstractListModel>

namespace Engine {

/// A list of card components, each on its own node below the node of the component that owns the list.
/// A card leaves the list when its node is destroyed, and a `CardView` skips it while its node is inactive.
/// The one role is `card`.
class CardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A component owns its list of cards")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    explicit CardModel(Component* owner);
    ~CardModel() override;

    template<class T>
    T* Add()
    {
        return Insert<T>(Count());
    }

    /// The card wakes once it is in the list. Throws when the owner has been destroyed.
    template<class T>
    T* Insert(int index)
    {
        const Node::ActivationBatch batch;
        auto* card = CreateNode()->template AddComponent<T>();
        Adopt(index, card);
        return card;
    }

    /// An index out of range means the nearer end.
    void Move(const Component* card, int index);
    /// Destroys the card's node. Does nothing for a card that is not in the list.
    void Remove(const Component* card);
    void Clear() { Reset({}); }
    /// Replaces all cards by those that `fill` adds. Views hear of it once, afterwards.
    void Reset(const std::function<void()>& fill);

    int Count() const { return static_cast<int>(cards.size()); }
    bool IsEmpty() const { return cards.empty(); }
    /// -1 when it is not in the list.
    int IndexOf(const Component* card) const;

    /// Null when out of range or of another type.
    template<class T = Component>
    T* At(int index) const
    {
        return index >= 0 && index < Count() ? dynamic_cast<T*>(cards[index]) : nullptr;
    }

    /// The cards of a type, in order. A copy, so the list may change while it is walked.
    template<class T = Component>
    std::vector<T*> All() const
    {
        std::vector<T*> matches;
        for (auto* card : cards) {
            if (auto* match = dynamic_cast<T*>(card))
                matches.push_back(match);
        }
        return matches;
    }

    /// The first card for which `matches(const T&)` holds, or null.
    template<class T, class Predicate>
    T* Find(Predicate matches) const
    {
        for (auto* card : cards) {
            if (auto* typed = dynamic_cast<T*>(card); typed && matches(*typed))
                return typed;
        }
        return nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void cardActiveChanged();

private:
    class CardNode;

    Node* CreateNode();
    void Adopt(int index, Component* card);
    void Forget(const Component* card);
    void DestroyCards();

    Component* owner;
    std::vector<Component*> cards;
    bool resetting = false;
};

} // namespace Engine
