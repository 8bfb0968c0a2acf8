#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/ScrollArea.h"

namespace Tillora {

/// Pulling a vertical scroll view down from its top asks for a reload. The scene puts the icon where it shows fully.
class PullToRefresh : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* scrollRect MEMBER scrollRect)
    Q_PROPERTY(QQuickItem* refreshIcon MEMBER refreshIcon)
    Q_PROPERTY(qreal pullThreshold MEMBER pullThreshold)
    Q_PROPERTY(qreal rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(qreal iconSlideDistance MEMBER iconSlideDistance)

public:
    /// For whoever handles `OnRefresh`, when the reload is done.
    Q_INVOKABLE void FinishRefresh();
    void Reset();
    bool IsRefreshing() const { return isRefreshing; }

    Event<> OnRefresh;

    Ref<Engine::ScrollArea> scrollRect;
    Ref<QQuickItem> refreshIcon;
    qreal pullThreshold = 200;
    /// Degrees a second.
    qreal rotationSpeed = 200;
    qreal iconSlideDistance = 250;

signals:
    /// `OnRefresh`, for QML.
    void refresh();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void SetProgress(qreal progress);
    void HideIcon();
    Routine Spin();

    bool isDragging = false;
    bool isRefreshing = false;
    qreal pullProgress = 0;
    RoutineHandle spin;
};

} // namespace Tillora
