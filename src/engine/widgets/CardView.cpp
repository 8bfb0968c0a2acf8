/*
 * Shows a model's cards through a delegate, building only the lines in or near the viewport of the
 * enclosing scroll area. Changes to the model, shape or surroundings mostly just call polish, and
 * updatePolish then lays out everything in one pass: it walks the lines, places those in sight and
 * retires the others. `slotOf` remembers each card's cell and its measured length, which outlasts
 * the cell, so the total size and scroll position hold while cells come and go. Lines not yet
 * measured count with `estimate`, the length of the first line measured.
 */
#include "engine/widgets/CardView.h"

#include "engine/runtime/Panel.h"
#include "engine/widgets/ForceLayout.h"
#include "engine/widgets/ScrollArea.h"

#include <QQmlContext>
#include <QQmlInfo>
#include <QScopedValueRollback>

namespace Engine {
namespace {

constexpr qreal Margin = 200; // built beyond each edge of the viewport, which also lets Tab reach the next card

} // namespace

/// Holds one delegate below its card's node, and the card's memory for as long as the delegate's bindings live.
class CardView::Cell : public Panel {
public:
    Cell(CardView* view, Component* card)
        : Panel(view)
        , pin(card)
    {
        // Below the card's node, so the cell goes when the card's node is destroyed.
        SetParent(card->GetNode());
    }

    QQuickItem* item = nullptr;

private:
    Pin pin;
};

CardView::CardView(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &CardView::shapeChanged, this, &QQuickItem::polish);
    connect(this, &CardView::delegateChanged, this, &CardView::Rebuild);
}

CardView::~CardView()
{
    // QObject would cut these connections only after this class's members are gone, too late for
    // handlers that use `slotOf`.
    if (model)
        model->disconnect(this);
}

void CardView::SetModel(CardModel* value)
{
    if (value == model)
        return;
    if (model)
        model->disconnect(this);
    model = value;
    if (model) {
        connect(model, &CardModel::modelReset, this, &CardView::Rebuild);
        connect(model, &CardModel::rowsMoved, this, &QQuickItem::polish);
        connect(model, &CardModel::cardActiveChanged, this, &QQuickItem::polish);
        connect(model, &CardModel::rowsInserted, this,
                [this](auto, int first, int last) { CardsInserted(first, last); });
        // Before the removal, while the row still leads to the card. CardModel removes one row at
        // a time, so the last row is not needed.
        connect(model, &CardModel::rowsAboutToBeRemoved, this, [this](auto, int row) { Drop(model->At(row)); });
    }
    Rebuild();
    emit modelChanged();
}

QQuickItem* CardView::ItemOf(const Component* card) const
{
    const auto found = slotOf.find(card);
    return found != slotOf.end() && found->second.cell ? found->second.cell->item : nullptr;
}

void CardView::componentComplete()
{
    QQuickItem::componentComplete();
    Rebuild();
}

void CardView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // Only what feeds the layout counts. The height, and the width of a horizontal view, normally
    // follow from the implicit size set by the layout itself.
    if (now.topLeft() != before.topLeft() || (!horizontal && now.width() != before.width()))
        polish();
}

void CardView::Rebuild()
{
    while (!slotOf.empty())
        Drop(slotOf.begin()->first);
    // An estimate of 0 makes updatePolish build the first line whatever the viewport, to get a
    // length to go by.
    estimate = rowHeight = 0;
    // QML sets properties in no fixed order, so nothing is built until componentComplete calls
    // this again. Without a model the last row is -1 and the loop does not run.
    if (isComponentComplete())
        CardsInserted(0, model ? model->Count() - 1 : -1);
}

void CardView::CardsInserted(int first, int last)
{
    polish();
    for (int row = first; buildAll && row <= last; ++row)
        Build(model->At(row));
}

void CardView::Drop(const Component* card)
{
    // The slot leaves the map before its cell is destroyed, so code run by the destruction no
    // longer finds it there.
    if (const auto dropped = slotOf.extract(card); dropped && dropped.mapped().cell)
        dropped.mapped().cell->Destroy();
    polish();
}

/// Whatever moves between this view and its scroll area, the scrolled content included, changes what is in sight.
void CardView::WatchSurroundings()
{
    // Replacing the context object drops the connections of the previous walk.
    surroundings = std::make_unique<QObject>();
    const auto watch = [this](QQuickItem* item, auto signal) {
        connect(item, signal, surroundings.get(), [this] { polish(); });
    };

    area = nullptr;
    for (QQuickItem* item = this; item && !area; item = item->parentItem()) {
        // Only an area that scrolls along this view's axis ends the walk. Its length is watched,
        // while the items below it are watched for position.
        if (auto* found = qobject_cast<ScrollArea*>(item); found && found->IsVertical() != horizontal) {
            area = found;
            watch(item, horizontal ? &QQuickItem::widthChanged : &QQuickItem::heightChanged);
            continue;
        }
        watch(item, horizontal ? &QQuickItem::xChanged : &QQuickItem::yChanged);
        connect(item, &QQuickItem::parentChanged, surroundings.get(), [this] {
            // The new walk waits for updatePolish, as doing it here would delete the context
            // object of the running connection.
            surroundingsKnown = false;
            polish();
        });
    }
}

CardView::Range CardView::Viewport() const
{
    if (!area)
        return {-INFINITY, INFINITY};
    // By positions alone: a sheet that grows from scale 0 has no transform to map through.
    QPointF origin;
    for (const QQuickItem* item = this; item && item != area; item = item->parentItem())
        origin += item->position();
    // With the content scrolled to y = -300 and this view at y = 100 inside it, the origin is
    // -200, so a viewport 600 high covers 200 to 800 of this view.
    const qreal start = -(horizontal ? origin.x() : origin.y());
    return {start, start + area->ViewportSize()};
}

qreal CardView::CellWidth() const
{
    const int across = std::max(1, columns);
    // A width of 320 with 3 columns and spacing 10 gives (320 - 20) / 3 = 100.
    return std::max(0.0, (width() - spacing * (across - 1)) / across);
}

std::vector<Component*> CardView::ShownCards()
{
    auto cards = model && delegate ? model->All() : std::vector<Component*>();
    std::erase_if(cards, [this](const Component* card) {
        if (card->GetNode() && card->GetNode()->IsActive())
            return false;
        if (auto* item = ItemOf(card))
            item->parentItem()->setVisible(false);
        return true;
    });
    return cards;
}

void CardView::updatePolish()
{
    // Building delegates and setting sizes can lead back here; a nested pass would disturb the
    // walk in progress.
    if (layingOut || !isComponentComplete())
        return;
    const QScopedValueRollback busy(layingOut, true);
    if (!std::exchange(surroundingsKnown, true))
        WatchSurroundings();

    const auto cards = ShownCards();
    const std::size_t across = horizontal ? 1 : std::max(1, columns);
    const Range viewport = Viewport();
    lastPlaced = nullptr;
    qreal position = 0;
    qreal shift = 0; // what the lines before the viewport have grown by, which must not move those in it
    for (std::size_t first = 0; first < cards.size(); first += across) {
        const Line line(cards.data() + first, std::min(across, cards.size() - first));
        qreal length = KnownLength(line);
        // `position` includes growth found in this pass, but the viewport was read before it, so
        // the growth is taken off again to compare like with like.
        const qreal start = position - shift;
        if (buildAll || estimate == 0 || (start + length > viewport.start - Margin && start < viewport.end + Margin)) {
            const qreal measured = Place(line, position);
            // Say the viewport starts at 1000 and a line at 850, taken as 50 long, measures 80. It
            // ends before the viewport, so the 30 are added to `shift` and later scrolled by, and
            // the cards in sight stay put.
            if (length > 0 && start + length <= viewport.start)
                shift += measured - length;
            length = measured;
            estimate = estimate == 0 ? measured : estimate;
        } else {
            Retire(line);
        }
        position += length + spacing;
    }

    const qreal total = cards.empty() ? 0 : position - spacing;
    // `area` is set here: without one the viewport starts at minus infinity, no line ends before
    // it, and `shift` stays 0.
    if (shift != 0)
        area->ShiftOffset(shift);
    // `rowHeight` only grows between rebuilds, so the view does not shrink when a tall card
    // scrolls out of sight.
    if (horizontal)
        setImplicitSize(total, rowHeight);
    else
        setImplicitHeight(total);
}

qreal CardView::KnownLength(Line line) const
{
    qreal length = 0;
    for (const auto* card : line) {
        const auto found = slotOf.find(card);
        length = std::max(length, found == slotOf.end() ? estimate : found->second.length);
    }
    return length;
}

/// Builds and positions a line, and gives its true length.
qreal CardView::Place(Line line, qreal position)
{
    qreal length = 0;
    qreal x = 0;
    for (auto* card : line) {
        auto* cell = Build(card);
        if (!cell)
            continue;
        if (!horizontal && cell->item->width() != CellWidth()) {
            cell->setWidth(CellWidth());
            cell->item->setWidth(CellWidth());
            // A new width can change the height, so this must come before the size is read below.
            ForceLayout(cell->item);
        }
        cell->setVisible(true);
        cell->setSize(cell->item->size());
        cell->setPosition(horizontal ? QPointF(position, 0) : QPointF(x, position));
        x += CellWidth() + spacing;
        rowHeight = std::max(rowHeight, cell->height());
        // The line is as long as its longest card, but each card keeps its own length, as cards
        // may land in other lines later.
        length = std::max(length, slotOf[card].length = horizontal ? cell->width() : cell->height());

        // Tab follows the order of the items.
        if (lastPlaced)
            cell->stackAfter(lastPlaced);
        lastPlaced = cell;
    }
    return length;
}

void CardView::Retire(Line line)
{
    for (const auto* card : line) {
        const auto found = slotOf.find(card);
        // The slot itself stays, so KnownLength still has the measured length.
        if (found != slotOf.end() && found->second.cell)
            found->second.cell->Destroy();
    }
}

/// The card's cell, made if it has none.
CardView::Cell* CardView::Build(Component* card)
{
    if (!delegate || !card || card->IsDestroyed())
        return nullptr;
    if (const auto found = slotOf.find(card); found != slotOf.end() && found->second.cell)
        return found->second.cell;

    const Ref cell = new Cell(this, card);
    {
        const Node::ActivationBatch batch; // the delegate's components wake when all of it is wired
        auto* context = delegate->creationContext();
        // Between beginCreate and completeCreate the card and width are set, so bindings first run
        // with both in place. Once an object exists, completeCreate must follow, even if it turns
        // out not to be an item.
        auto* object = delegate->beginCreate(context ? context : qmlContext(this));
        cell->item = qobject_cast<QQuickItem*>(object);
        if (object) {
            // Parented even when it is no item, so that destroying the cell also deletes it.
            object->setParent(cell);
            delegate->setInitialProperties(object, {{"card", QVariant::fromValue<QObject*>(card)}});
        }
        if (cell->item) {
            cell->item->setParentItem(cell);
            if (!horizontal) {
                cell->setWidth(CellWidth());
                cell->item->setWidth(CellWidth());
            }
        }
        if (object)
            delegate->completeCreate();
    }
    // Code in the delegate may have destroyed the card's node while it was being created, and the
    // cell with it.
    if (!cell)
        return nullptr;
    if (!cell->item) {
        qmlWarning(this) << "the delegate did not make an item: " << delegate->errorString();
        cell->Destroy();
        return nullptr;
    }

    ForceLayout(cell->item);
    // Connected after the first layout, so sizes that settle during creation ask for no extra
    // pass; later changes do.
    connect(cell->item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(cell->item, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    return slotOf[card].cell = cell;
}

} // namespace Engine
