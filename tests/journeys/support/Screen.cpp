/*
 * Works out from a window's item tree what can be seen and pressed. TopDown walks the visible
 * items, topmost first, and Labelled, CoverOf and Texts each give it a visitor that decides when
 * to stop. VisibleRect cuts an item down to what the window and its clipping parents leave;
 * PointOf takes the centre of that, and CoverOf looks for what lies above such a point.
 */
#include "journeys/support/Screen.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace Testing::Screen {
namespace {

/// Visits what is visible from the top down, until `visit` gives true.
bool TopDown(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit)
{
    if (!item->isVisible() || item->opacity() < 0.02)
        return false;
    auto children = item->childItems();
    // Siblings of equal z are painted in child order, which the stable sort keeps, and the reverse
    // walk then starts at the top. Children with z 0, 1 and 0 are visited second, third, first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return std::any_of(children.rbegin(), children.rend(), [&](auto* child) { return TopDown(child, visit); })
        || visit(item);
}

QStringList LabelsOf(const QQuickItem* item)
{
    QStringList labels;
    for (const auto* child : item->children()) {
        if (!child->inherits("QQuickAccessibleAttached"))
            continue;
        // An ignored item has no labels at all, not even its own text.
        if (child->property("ignored").toBool())
            return {};
        labels << child->property("name").toString();
    }
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        labels << item->property("text").toString();
    // An empty name would otherwise match the label `*`.
    labels.removeAll(QString());
    return labels;
}

QRectF VisibleRect(const QQuickItem* item)
{
    QRectF rect = item->mapRectToScene({0, 0, item->width(), item->height()}) & QRectF({}, item->window()->size());
    for (const auto* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            rect &= outer->mapRectToScene({0, 0, outer->width(), outer->height()});
    }
    return rect;
}

bool TakesPresses(const QQuickItem* item)
{
    // Pointer handlers make their item accept every button, yet let presses through.
    return item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton") || item->inherits("QQuickPane");
}

} // namespace

QList<QQuickItem*> Labelled(QQuickItem* root, const QString& label)
{
    // Escaping turns `*` into `\*`, which the replacement makes `.*`, while other characters stay
    // literal. The pattern must fit the whole name, so "about *" finds "about 2 hours ago" but
    // "about" does not, and `*` also spans line breaks.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(label).replace("\\*", ".*")),
        QRegularExpression::DotMatchesEverythingOption);
    QList<QQuickItem*> found;
    TopDown(root, [&](QQuickItem* item) {
        if (LabelsOf(item).indexOf(pattern) >= 0)
            found << item;
        return false;
    });
    return found;
}

std::optional<QPoint> PointOf(const QQuickItem* item)
{
    const QRectF rect = VisibleRect(item);
    if (rect.width() < 2 || rect.height() < 2)
        return {};
    return rect.center().toPoint();
}

QQuickItem* CoverOf(QQuickItem* item, QPoint point)
{
    QQuickItem* cover = nullptr;
    TopDown(item->window()->contentItem(), [&](QQuickItem* other) {
        // What lies in the item, or beside it in the same control, is part of it.
        const bool own = item->isAncestorOf(other)
            || (other->parentItem() == item->parentItem() && item->inherits("QQuickTextEdit"));
        // The sign-in's browser covers what lies below it, though it takes its presses in its own way.
        const bool covers = TakesPresses(other) || other->objectName() == "loginPage";
        if (other != item && !own && covers && VisibleRect(other).contains(point))
            cover = other;
        // The walk comes from the top, so the first match is the topmost cover. Reaching the item
        // itself ends the search, as what follows lies below it.
        return other == item || cover;
    });
    return cover;
}

QStringList Texts(QQuickItem* root)
{
    QStringList texts;
    TopDown(root, [&](QQuickItem* item) {
        if (const auto labels = LabelsOf(item); !labels.isEmpty()) {
            // The centre of the visible part decides: a text covered there is left out, even if
            // its edges show.
            if (const auto point = PointOf(item); point && !CoverOf(item, *point))
                texts << labels;
        }
        return false;
    });
    texts.removeDuplicates();
    std::ranges::reverse(texts);
    return texts;
}

} // namespace Testing::Screen
