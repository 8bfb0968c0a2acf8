/*
 * Keeps a component's cards in order and reports each change through Qt's model signals. Insert
 * makes a CardNode below the owner's node, adds the card to it and lets Adopt list it; when that
 * node is released, it calls Forget, so a card leaves the list however its node came to be
 * destroyed. Reset silences the row signals and announces one model reset instead.
 */
#include "engine/widgets/CardModel.h"

#include <QQmlEngine>
#include <QScopeGuard>

namespace Engine {
namespace {

constexpr int CardRole = Qt::UserRole;

} // namespace

/// Tells the list what happens to its card, and holds the card's memory for as long as the list can name it.
class CardModel::CardNode : public Node {
public:
    CardNode()
        : Node("Card")
    {
    }

    // Called by Adopt, as the node exists before its card does. Until then `model` is null and the
    // node reports nothing.
    void Join(CardModel* list, const Component* member)
    {
        model = list;
        card = member;
        pin = Pin(member);
    }

protected:
    void ActiveChanged() override
    {
        if (model)
            emit model->cardActiveChanged();
    }

    void Release() override
    {
        if (model)
            model->Forget(card);
        Node::Release();
    }

private:
    QPointer<CardModel> model;
    const Component* card = nullptr;
    Pin pin;
};

CardModel::CardModel(Component* owner)
    : owner(owner)
{
    // Without this the QML engine may take ownership of a parentless object handed to it and
    // garbage-collect it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

CardModel::~CardModel()
{
    DestroyCards();
}

Node* CardModel::CreateNode()
{
    return Ref(owner->GetNode())->CreateChild<CardNode>();
}

void CardModel::Adopt(int index, Component* card)
{
    if (card->IsDestroyed())
        return;
    // The cast relies on the card's node having come from CreateNode.
    static_cast<CardNode*>(card->GetNode())->Join(this, card);
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);

    index = std::clamp(index, 0, Count());
    if (!resetting)
        beginInsertRows({}, index, index);
    cards.insert(cards.begin() + index, card);
    if (!resetting) {
        endInsertRows();
        emit countChanged();
    }
}

void CardModel::Forget(const Component* card)
{
    const int index = IndexOf(card);
    if (index < 0)
        return;
    if (!resetting)
        beginRemoveRows({}, index, index);
    cards.erase(cards.begin() + index);
    if (!resetting) {
        endRemoveRows();
        emit countChanged();
    }
}

void CardModel::Move(const Component* card, int index)
{
    const int from = IndexOf(card);
    if (from < 0)
        return;
    const int to = std::clamp(index, 0, Count() - 1);
    if (to == from)
        return;
    // Qt counts the destination row before the move. Moving A to index 2 in A B C D announces row
    // 3 and yields B C A D.
    if (!resetting)
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    auto* moved = cards[from];
    cards.erase(cards.begin() + from);
    cards.insert(cards.begin() + to, moved);
    if (!resetting)
        endMoveRows();
}

void CardModel::Remove(const Component* card)
{
    if (auto* member = At(IndexOf(card))) {
        member->DestroyNode();
        // Does nothing if releasing the node has already taken the card out; the pointer is only
        // compared, not followed.
        Forget(card);
    }
}

void CardModel::Reset(const std::function<void()>& fill)
{
    const bool outermost = !std::exchange(resetting, true);
    if (outermost)
        beginResetModel();
    // The guard ends the reset even when `fill` throws. A Reset or Clear inside `fill` is not the
    // outermost and stays silent.
    const auto finish = qScopeGuard([&] {
        if (!outermost)
            return;
        resetting = false;
        endResetModel();
        emit countChanged();
    });
    DestroyCards();
    if (fill)
        fill();
}

void CardModel::DestroyCards()
{
    // The list is emptied first, so the Forget calls that follow from the nodes find nothing and
    // cannot disturb this loop.
    for (auto* card : std::exchange(cards, {}))
        card->DestroyNode();
}

int CardModel::IndexOf(const Component* card) const
{
    const auto found = std::ranges::find(cards, card);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

QVariant CardModel::data(const QModelIndex& index, int role) const
{
    return role == CardRole ? QVariant::fromValue<QObject*>(At(index.row())) : QVariant();
}

QHash<int, QByteArray> CardModel::roleNames() const
{
    return {{CardRole, "card"}};
}

} // namespace Engine
