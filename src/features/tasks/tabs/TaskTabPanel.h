#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Vocabulary.h"
#include "toolkit/animation/PropertyAnimator.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

/// A panel that slides over the details page: the attachments, the comments or the subtasks.
/// It fills itself once it has slid in, and is emptied once it has slid out.
class TaskTabPanel : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The animator of the part that slides. Its start state is the resting place.
    Q_PROPERTY(Tillora::PropertyAnimator* animatePanel MEMBER animatePanel)
    Q_PROPERTY(bool isPanelOpen READ IsPanelOpen NOTIFY changed)
    Q_PROPERTY(bool sliding READ IsSliding NOTIFY changed)
    /// Whether the covers that stand in for the content are shown.
    Q_PROPERTY(bool coverPanels MEMBER coverPanels NOTIFY changed)
    /// Whether the panel's own control is shown, which it is while the panel lies on top.
    Q_PROPERTY(bool controlShown MEMBER controlShown NOTIFY changed)
    /// What the panel can say of its list's last load.
    Q_PROPERTY(Tillora::LoadState* load READ Load CONSTANT)

public:
    /// Changes only when a slide has ended.
    bool IsPanelOpen() const { return isPanelOpen; }
    bool IsSliding() const { return sliding; }

    /// Slides in when closed, and out when open. Ignored during a slide.
    void HandlePanelState();
    /// Closes at once, also in the middle of a slide.
    void ResetPanelPosition();
    void ToggleControl(bool show) { Set(controlShown, show); }
    void ShowCoverPanels(bool show) { Set(coverPanels, show); }
    LoadState* Load() { return &load; }
    /// The same while the panel is open on that task's list, which is then the place to tell how its load went.
    LoadState* LoadOf(quint64 taskId) { return IsPanelOpen() && ShownTask() == taskId ? &load : nullptr; }

    Ref<PropertyAnimator> animatePanel;

protected:
    /// A slide begins.
    virtual void OnSliding(bool /*opening*/) {}
    /// The panel has slid in: subscribe, and ask for the content.
    virtual void OnOpened() = 0;
    /// The panel has slid out or was reset, perhaps without having been open: unsubscribe, and drop the cards.
    virtual void OnClosed() = 0;
    /// The task whose list the panel holds; none for a panel that loads no list of its own.
    virtual quint64 ShownTask() const { return 0; }

    /// These two put the panel at rest: an override calls them too.
    void OnStart() override;
    void OnDisable() override { ResetPanelPosition(); }

private:
    Routine Slide(bool open);
    void Settle(bool open);

    bool isPanelOpen = false;
    bool sliding = false;
    bool coverPanels = true;
    bool controlShown = false;
    LoadState load{this};
    RoutineHandle slide;
    Engine::Tween motion;
};

} // namespace Tillora
