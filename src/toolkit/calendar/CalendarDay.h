/*
 * Holds the state of one day cell and exposes it to QML as properties that share a single change
 * signal. The fields are plain members, so C++ code that writes them must see that changed is
 * emitted afterwards, as UpdateVisuals does. Clicks go the other way, from QML through
 * OnDayClicked to the controller.
 */
#pragma once

#include "toolkit/calendar/CalendarColors.h"

#include <QDate>
#include <QObject>

namespace Tillora {

class CalendarController;

/// One cell of the month grid. It is given a new date whenever another month is shown.
class CalendarDay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A calendar makes its own days")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString dayText READ DayText NOTIFY changed)
    Q_PROPERTY(QString spokenDate READ SpokenDate NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER background NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY changed)
    Q_PROPERTY(QColor outline MEMBER outline NOTIFY changed)
    Q_PROPERTY(bool bold MEMBER bold NOTIFY changed)
    Q_PROPERTY(bool eventMarker MEMBER eventMarker NOTIFY changed)
    Q_PROPERTY(QColor eventMarkerColor MEMBER eventMarkerColor NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)

public:
    // Emits nothing by itself; the new date reaches the view with the next UpdateVisuals.
    void Initialize(QDate dayDate, CalendarController* owner, bool isCurrentMonth);
    /// A date that is not selected is null.
    void UpdateVisuals(const CalendarColors& colors, QDate selectedStart, QDate selectedEnd, bool isToday,
                       bool hasEvent, bool allowOtherMonthClicks);
    // Can be called alone when just the events changed, as it leaves the selection colours
    // untouched.
    void RefreshEventMarker(bool hasEvent, const QColor& markerColor);
    Q_INVOKABLE void OnDayClicked();

    // For 5 March 2024 this gives Day_2024-03-05.
    QString Name() const { return "Day_" + date.toString(Qt::ISODate); }
    // Has no leading zero: the 5th gives 5.
    QString DayText() const { return QString::number(date.day()); }
    QString SpokenDate() const;

    QDate date;
    bool isCurrentMonthDay = false;

    QColor background;
    QColor textColor;
    QColor outline;
    QColor eventMarkerColor;
    bool bold = false;
    bool eventMarker = false;
    bool interactable = true;

signals:
    void changed();

private:
    // Null until Initialize; until then clicks do nothing and SpokenDate is empty.
    CalendarController* controller = nullptr;
};

} // namespace Tillora
