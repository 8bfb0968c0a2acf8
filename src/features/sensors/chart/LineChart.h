#pragma once

#include <QColor>
#include <QFont>
#include <QQuickItem>

#include <map>

namespace Tillora {

/// The plot of a line chart: holds Bezier curves and a horizontal view on them, and works out in its own pixels what
/// `ChartView` draws. The vertical axis always fits the data.
class LineChart : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QFont labelFont MEMBER labelFont)
    Q_PROPERTY(QList<QColor> colors READ Colors NOTIFY curvesChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY curvesChanged)
    /// The part of each curve that is in view, as an SVG path.
    Q_PROPERTY(QStringList paths MEMBER paths NOTIFY laidOut)
    /// Ticks are `{ at, text }`: across the plot from 0 to 1, from the left and from the bottom.
    Q_PROPERTY(QVariantList horizontalTicks MEMBER horizontalTicks NOTIFY laidOut)
    Q_PROPERTY(QVariantList verticalTicks MEMBER verticalTicks NOTIFY curvesChanged)
    Q_PROPERTY(double viewSize READ ViewSize NOTIFY laidOut)

public:
    struct Segment {
        QPointF control1;
        QPointF control2;
        QPointF end;
    };

    /// Runs from left to right, starting at an x of 0 or more. Without a first point nothing is drawn.
    struct Curve {
        QString category;
        QColor color;
        std::optional<QPointF> first;
        std::vector<Segment> segments;
    };

    /// The text under a whole x. An empty map labels the axis with its numbers.
    using LabelMap = std::map<int, QString>;

    using QQuickItem::QQuickItem;

    /// Replaces all that is drawn, and returns to the automatic view.
    void SetCurves(std::vector<Curve> newCurves, LabelMap newLabels);
    const std::vector<Curve>& Curves() const { return curves; }
    QList<QColor> Colors() const;
    bool IsEmpty() const;

    /// Shows `size` units, from `offset` at the left edge.
    void SetView(double offset, double size);
    /// Shows all of the data.
    void SetAutomaticView();
    bool IsAutomaticView() const { return !view; }
    double ScrollOffset() const { return view ? view->offset : 0; }
    double ViewSize() const { return view ? view->size : extent; }

    QStringList paths;
    QVariantList horizontalTicks;
    QVariantList verticalTicks;

signals:
    void curvesChanged();
    void laidOut();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct View {
        double offset;
        double size;
    };

    void FitAxes();
    QString PathOf(const Curve& curve) const;
    LabelMap NumberLabels() const;
    QVariantList VisibleLabels() const;

    std::vector<Curve> curves;
    LabelMap labels;
    std::optional<View> view;
    double extent = 1;
    double lowest = 0;
    double highest = 1;
    QFont labelFont;
};

} // namespace Tillora
