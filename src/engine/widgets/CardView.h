#pragma once

#include "engine/widgets/CardModel.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <span>
#include <unordered_map>

namespace Engine {

class ScrollArea;

/// Shows a `CardModel` as a column, a grid or a row that is as long as all of its cards. Inside a `ScrollArea`, at
/// any depth, delegates exist only near the viewport; with `buildAll`, each exists from the moment its card is added.
///
/// A delegate declares `required property var card`, is given its width (except in a row) and chooses its height.
/// Panels and components in it are below the card's node.
class CardView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* model READ Model WRITE SetModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate MEMBER delegate NOTIFY delegateChanged)
    Q_PROPERTY(int columns MEMBER columns NOTIFY shapeChanged)
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY shapeChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY shapeChanged)
    Q_PROPERTY(bool buildAll MEMBER buildAll NOTIFY shapeChanged)

public:
    explicit CardView(QQuickItem* parent = nullptr);
    ~CardView() override;

    CardModel* Model() const { return model; }
    void SetModel(CardModel* value);

    /// The card's delegate, or null while it has none.
    QQuickItem* ItemOf(const Component* card) const;

signals:
    void modelChanged();
    void delegateChanged();
    void shapeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    class Cell;

    /// What is known of a card that has been built at some time.
    struct Slot {
        Ref<Cell> cell;
        qreal length = 0;
    };

    struct Range {
        qreal start;
        qreal end;
    };

    using Line = std::span<Component* const>;

    void Rebuild();
    void CardsInserted(int first, int last);
    void Drop(const Component* card);
    void WatchSurroundings();
    Range Viewport() const;
    qreal CellWidth() const;
    qreal KnownLength(Line line) const;
    qreal Place(Line line, qreal position);
    void Retire(Line line);
    Cell* Build(Component* card);
    std::vector<Component*> ShownCards();

    QPointer<CardModel> model;
    QPointer<QQmlComponent> delegate;
    int columns = 1;
    bool horizontal = false;
    qreal spacing = 0;
    bool buildAll = false;

    std::unordered_map<const Component*, Slot> slotOf;
    /// The length assumed for a line that has never been built.
    qreal estimate = 0;
    qreal rowHeight = 0;
    bool layingOut = false;
    Cell* lastPlaced = nullptr;
    QPointer<ScrollArea> area;
    /// The receiver of the connections to the items around this one.
    std::unique_ptr<QObject> surroundings;
    bool surroundingsKnown = false;
};

} // namespace Engine
