#pragma once

#include "toolkit/tracking/IInputChangeTracker.h"

namespace Tillora {

/// Watches several trackers, and is dirty while any of them is.
class InputChangeTrackerForm : public Engine::Object {
public:
    /// Resets the tracker's baseline, unless it is registered already.
    void RegisterTrackable(IInputChangeTracker* tracker);
    void RemoveTrackable(IInputChangeTracker* tracker);
    /// Registers the tracker anew, with a new baseline.
    void RefreshTrackable(IInputChangeTracker* tracker);
    /// Like `ResetAllDirtyStates`, and the form ends clean even where a tracker was made clean silently.
    void RefreshAllTrackables();
    void ResetAllDirtyStates();
    bool IsAnyDirty() const;
    /// Forgets every tracker, and raises nothing.
    void Clear();

    Event<bool> OnFormDirty;
    bool IsFormDirty = false;

private:
    bool IsTracked(const IInputChangeTracker* tracker) const;
    void DirtyStateChanged(bool isNowDirty);
    void Report(bool dirty);

    std::vector<Ref<IInputChangeTracker>> trackedItems;
};

} // namespace Tillora
