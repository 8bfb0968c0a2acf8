/*
 * Holds the calendar's palette as a QML value type, with a default for each color.
 * CalendarController keeps its own copy and passes it to the day cells on each Redraw, so a
 * changed color shows only after the next one.
 */
#pragma once

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace Tillora {

struct CalendarColors {
    Q_GADGET
    QML_VALUE_TYPE(calendarColors)
    Q_PROPERTY(QColor defaultDayBackground MEMBER defaultDayBackground)
    Q_PROPERTY(QColor defaultDayText MEMBER defaultDayText)
    Q_PROPERTY(QColor todayBackground MEMBER todayBackground)
    Q_PROPERTY(QColor todayText MEMBER todayText)
    Q_PROPERTY(QColor todaySelectedBackground MEMBER todaySelectedBackground)
    Q_PROPERTY(QColor todaySelectedText MEMBER todaySelectedText)
    Q_PROPERTY(QColor selectedStartEndBackground MEMBER selectedStartEndBackground)
    Q_PROPERTY(QColor selectedStartEndText MEMBER selectedStartEndText)
    Q_PROPERTY(QColor selectedRangeBackground MEMBER selectedRangeBackground)
    Q_PROPERTY(QColor selectedRangeText MEMBER selectedRangeText)
    Q_PROPERTY(QColor defaultOutline MEMBER defaultOutline)
    Q_PROPERTY(QColor todayOutline MEMBER todayOutline)
    Q_PROPERTY(QColor selectedOutline MEMBER selectedOutline)
    Q_PROPERTY(QColor otherMonthDayBackground MEMBER otherMonthDayBackground)
    Q_PROPERTY(QColor otherMonthDayTextColor MEMBER otherMonthDayTextColor)
    Q_PROPERTY(QColor eventMarkerColor MEMBER eventMarkerColor)

public:
    // The code that moc generates for a MEMBER property compares before it assigns, so
    // CalendarController's colors property needs this operator.
    bool operator==(const CalendarColors&) const = default;

    // Channels run from 0 to 1 and the alpha left out is 1, so the defaults are opaque. For
    // example, 0.85, 0.95, 1 is about 217, 242, 255 in eight bits.
    QColor defaultDayBackground = QColor::fromRgbF(1, 1, 1);
    QColor defaultDayText = QColor::fromRgbF(0, 0, 0);
    QColor todayBackground = QColor::fromRgbF(0.85f, 0.95f, 1);
    QColor todayText = QColor::fromRgbF(0, 0, 1);
    QColor todaySelectedBackground = QColor::fromRgbF(0.5f, 0.7f, 1);
    QColor todaySelectedText = QColor::fromRgbF(1, 1, 1);
    // The same blue as selectedOutline; change both to keep fill and outline alike.
    QColor selectedStartEndBackground = QColor::fromRgbF(0.1f, 0.4f, 0.9f);
    QColor selectedStartEndText = QColor::fromRgbF(1, 1, 1);
    QColor selectedRangeBackground = QColor::fromRgbF(0.7f, 0.85f, 1);
    // Black, because the range background is pale, while the darker start and end days carry white
    // text.
    QColor selectedRangeText = QColor::fromRgbF(0, 0, 0);
    QColor defaultOutline = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    QColor todayOutline = QColor::fromRgbF(0, 0, 1);
    QColor selectedOutline = QColor::fromRgbF(0.1f, 0.4f, 0.9f);
    QColor otherMonthDayBackground = QColor::fromRgbF(0.95f, 0.95f, 0.95f);
    QColor otherMonthDayTextColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    QColor eventMarkerColor = QColor::fromRgbF(1, 0, 0);
};

} // namespace Tillora
