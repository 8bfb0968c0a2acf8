#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/devices/TimeSeries.h"

namespace Tillora {

/// The tabs that choose a graph's time range.
class SensorFilterTabContainer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Of week, month and year; out of range for the ranges that have no tab.
    Q_PROPERTY(int currentTab READ CurrentTab NOTIFY changed)
    /// Whether the latest change is one to animate.
    Q_PROPERTY(bool animated MEMBER animated NOTIFY changed)

public:
    void SetFilterWithoutNotify(FilterType filter)
    {
        retry = false;
        Set(animated, false);
        Set(currentFilter, filter);
    }

    /// The chart could not show the current range: its tab may be picked again, to try again.
    void AllowRetry() { retry = true; }

    void SelectFilter(FilterType filter)
    {
        if (filter == currentFilter && !retry)
            return;
        retry = false;
        Set(animated, true);
        Set(currentFilter, filter);
        OnFilterSelected.Raise(filter);
    }

    Q_INVOKABLE void SelectTab(int tab) { SelectFilter(FilterType(int(FilterType::Week) + tab)); }
    int CurrentTab() const { return int(currentFilter) - int(FilterType::Week); }

    Event<FilterType> OnFilterSelected;

private:
    FilterType currentFilter = FilterType::Week;
    bool animated = false;
    bool retry = false;
};

} // namespace Tillora
