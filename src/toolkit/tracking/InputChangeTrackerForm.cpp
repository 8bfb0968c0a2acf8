/*
 * Sums up the dirty states of many trackers in one. Each registered tracker's event leads to
 * DirtyStateChanged, which compares it with IsFormDirty and calls Report only when the form as a
 * whole flips. Removing a tracker raises no tracker event, so RemoveTrackable works out the state
 * itself.
 */
#include "toolkit/tracking/InputChangeTrackerForm.h"

namespace Tillora {

void InputChangeTrackerForm::RegisterTrackable(IInputChangeTracker* tracker)
{
    if (!tracker || IsTracked(tracker))
        return;
    tracker->OnDirtyStateChanged.Add(this, &InputChangeTrackerForm::DirtyStateChanged);
    trackedItems.emplace_back(tracker);
    // Subscribed first, so a tracker that arrives dirty raises its change to clean through the
    // form too.
    tracker->ResetDirtyState();
}

void InputChangeTrackerForm::RemoveTrackable(IInputChangeTracker* tracker)
{
    if (!tracker || !IsTracked(tracker))
        return;
    tracker->OnDirtyStateChanged.RemoveAll(this);
    std::erase(trackedItems, tracker);
    // Reports also when the form stays dirty: with two dirty trackers, removing one raises true
    // again.
    if (const bool dirty = IsAnyDirty(); dirty || IsFormDirty)
        Report(dirty);
}

void InputChangeTrackerForm::RefreshTrackable(IInputChangeTracker* tracker)
{
    RemoveTrackable(tracker);
    RegisterTrackable(tracker);
}

void InputChangeTrackerForm::RefreshAllTrackables()
{
    ResetAllDirtyStates();
    if (IsFormDirty)
        Report(false);
}

void InputChangeTrackerForm::ResetAllDirtyStates()
{
    // Over a copy: a handler may change the list.
    for (const auto& tracker : std::vector(trackedItems)) {
        if (tracker)
            tracker->ResetDirtyState();
    }
}

bool InputChangeTrackerForm::IsAnyDirty() const
{
    return std::ranges::any_of(trackedItems, [](const auto& tracker) { return tracker && tracker->IsDirty; });
}

void InputChangeTrackerForm::Clear()
{
    for (const auto& tracker : std::exchange(trackedItems, {})) {
        if (tracker)
            tracker->OnDirtyStateChanged.RemoveAll(this);
    }
    IsFormDirty = false;
}

bool InputChangeTrackerForm::IsTracked(const IInputChangeTracker* tracker) const
{
    return std::ranges::any_of(trackedItems, [tracker](const auto& item) { return item.Get() == tracker; });
}

void InputChangeTrackerForm::DirtyStateChanged(bool isNowDirty)
{
    // With two dirty trackers, the first to turn clean finds the other still dirty and reports
    // nothing; the second reports false.
    if (isNowDirty != IsFormDirty && (isNowDirty || !IsAnyDirty()))
        Report(isNowDirty);
}

void InputChangeTrackerForm::Report(bool dirty)
{
    // Set first, so handlers read the new state.
    IsFormDirty = dirty;
    OnFormDirty.Raise(dirty);
}

} // namespace Tillora
