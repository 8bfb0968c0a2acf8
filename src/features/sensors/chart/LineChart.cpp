/*
 * Works out the axes, curve paths and labels of the chart. `SetCurves` fits the vertical axis at
 * once, while paths and horizontal labels wait for `updatePolish`, which Qt runs before the next
 * frame. A new view or size only asks for a polish, so several changes within a frame cost one
 * layout.
 */
#include "features/sensors/chart/LineChart.h"

#include <QFontMetricsF>

#include <cmath>

namespace Tillora {

namespace {

constexpr int WantedDivisions = 5;
constexpr double LabelGap = 10;

/// The least of 1, 2 and 5 times a power of ten that divides `span` no more often than wanted.
double RoundStep(double span)
{
    // A span of 23 needs at least 4.6, so the step is 5; a span of 40 needs 8, which passes 5 and
    // gives 10.
    const double least = span / WantedDivisions;
    const double power = std::pow(10, std::floor(std::log10(least)));
    for (const int factor : {1, 2, 5}) {
        if (factor * power >= least)
            return factor * power;
    }
    return 10 * power;
}

QVariant Tick(double at, const QString& text)
{
    return QVariantMap{{"at", at}, {"text", text}};
}

} // namespace

void LineChart::SetCurves(std::vector<Curve> newCurves, LabelMap newLabels)
{
    curves = std::move(newCurves);
    labels = std::move(newLabels);
    // Must come before the signal, since `curvesChanged` also announces the vertical ticks.
    FitAxes();
    SetAutomaticView();
    emit curvesChanged();
}

QList<QColor> LineChart::Colors() const
{
    QList<QColor> colors;
    std::ranges::transform(curves, std::back_inserter(colors), &Curve::color);
    return colors;
}

bool LineChart::IsEmpty() const
{
    return std::ranges::none_of(curves, [](const Curve& curve) { return curve.first.has_value(); });
}

void LineChart::SetView(double offset, double size)
{
    view = View{offset, size};
    polish();
}

void LineChart::SetAutomaticView()
{
    view.reset();
    polish();
}

void LineChart::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // Paths are in pixels, so a new size makes them stale.
    polish();
}

void LineChart::updatePolish()
{
    paths.clear();
    for (const Curve& curve : curves)
        paths.append(PathOf(curve));
    horizontalTicks = VisibleLabels();
    emit laidOut();
}

void LineChart::FitAxes()
{
    // Starting at 1 keeps the automatic view size, a divisor further on, above zero.
    extent = 1;
    verticalTicks.clear();
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const auto include = [&](QPointF point) {
        extent = std::max(extent, point.x());
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    };
    for (const Curve& curve : curves) {
        if (curve.first)
            include(*curve.first);
        // A Bezier curve stays between its control points.
        for (const Segment& segment : curve.segments)
            std::ranges::for_each(std::array{segment.control1, segment.control2, segment.end}, include);
    }

    // A flat line would leave no height to divide by. Readings that are all 20 get a margin of 1
    // and an axis from 19 to 21; the margin grows with large values, where 1 could vanish in
    // rounding.
    if (const double margin = std::max(1.0, std::abs(high) / 1e6); high - low < margin / 1e6) {
        low -= margin;
        high += margin;
    }
    const double step = RoundStep(high - low);
    // Both ends move outward to whole steps: data from 12 to 47 has a step of 10, a first tick of
    // 1 and 4 divisions, so the axis runs from 10 to 50.
    const double firstTick = std::floor(low / step);
    const double divisions = std::ceil(high / step) - firstTick;
    lowest = firstTick * step;
    highest = lowest + divisions * step;
    // Without points the bounds are still infinite and end up as no number. The ticks then stay
    // empty, which `PathOf` takes as the sign to draw nothing.
    if (!std::isfinite(highest - lowest))
        return; // no data, or none that can be measured
    for (int tick = 0; tick <= divisions; ++tick)
        verticalTicks.append(Tick(tick / divisions, QString::number((firstTick + tick) * step, 'g', 8)));
}

QString LineChart::PathOf(const Curve& curve) const
{
    if (!curve.first || verticalTicks.isEmpty())
        return {};
    const double left = ScrollOffset();
    const auto pixels = [&](QPointF point) {
        // Pixels count from the top, so y is measured down from the highest tick: on an axis from
        // 10 to 50 and 200 pixels high, 40 lies 50 pixels down.
        return QString::asprintf(" %.2f %.2f", (point.x() - left) / ViewSize() * width(),
                                 (highest - point.y()) / (highest - lowest) * height());
    };
    if (curve.segments.empty())
        return "M" + pixels(*curve.first) + " a 1 1 0 0 0 2 0 a 1 1 0 0 0 -2 0"; // a dot

    QString path;
    QPointF start = *curve.first;
    for (const Segment& segment : curve.segments) {
        // Segments wholly out of view are skipped. As x only grows, those kept follow one another
        // and need a single move to their start; one that crosses an edge is kept whole.
        if (segment.end.x() > left && start.x() < left + ViewSize()) {
            if (path.isEmpty())
                path = "M" + pixels(start);
            path += " C" + pixels(segment.control1) + pixels(segment.control2) + pixels(segment.end);
        }
        start = segment.end;
    }
    return path;
}

LineChart::LabelMap LineChart::NumberLabels() const
{
    LabelMap numbers;
    // Labels sit on whole x, and a step of 0 would never end the loop: a view of 2 units gives
    // 0.5, which is cut to 0 and raised to 1.
    const int step = std::max(1, int(RoundStep(ViewSize())));
    for (int x = 0; x <= extent; x += step)
        numbers[x] = QString::number(x);
    return numbers;
}

/// Leaves out those that would collide. It counts from the first label, in view or not, so that a pan keeps the choice.
QVariantList LineChart::VisibleLabels() const
{
    QVariantList ticks;
    if (IsEmpty())
        return ticks;
    const QFontMetricsF metrics(labelFont);
    const LabelMap& all = labels.empty() ? NumberLabels() : labels;
    // The widest text sets the room for all labels.
    double room = 0;
    for (const auto& [x, text] : all)
        room = std::max(room, metrics.horizontalAdvance(text) + LabelGap);

    double nextFree = -1;
    for (const auto& [x, text] : all) {
        if (text.isEmpty() || x < nextFree)
            continue;
        // With 50 pixels of room, a width of 400 and a view of 16 units, the next label must be 2
        // units on. This advances for labels out of view too.
        nextFree = x + room / width() * ViewSize();
        // The small tolerance keeps a label that rounding puts just past an edge.
        if (const double at = (x - ScrollOffset()) / ViewSize(); at > -1e-6 && at < 1 + 1e-6)
            ticks.append(Tick(at, text));
    }
    return ticks;
}

} // namespace Tillora
