/*
 * Gathers the change trackers below its node into one form when it starts, and mirrors the form's
 * dirty state in a property for QML. Save refreshes the registered trackers through the form.
 */
#pragma once

#include "toolkit/tracking/InputChangeTrackerForm.h"

namespace Tillora {

/// Watches every change tracker below its node.
class SampleForm : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dirty MEMBER dirty NOTIFY changed)

public:
    Q_INVOKABLE void Save() { form.RefreshAllTrackables(); }

protected:
    void OnStart() override
    {
        // Trackers that are added below the node later on are not registered.
        for (auto* tracker : GetNode()->GetComponentsInChildren<IInputChangeTracker>())
            form.RegisterTrackable(tracker);
        form.OnFormDirty.Add(this, [this](bool isDirty) { Set(dirty, isDirty); });
    }

private:
    InputChangeTrackerForm form;
    bool dirty = false;
};

} // namespace Tillora
