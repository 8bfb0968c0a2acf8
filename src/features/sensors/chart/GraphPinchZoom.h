#pragma once

#include "engine/widgets/ScrollArea.h"
#include "features/sensors/chart/ChartInput.h"
#include "features/sensors/chart/LineChart.h"

namespace Tillora {

/// Zooms a chart's horizontal axis with two fingers, pans it with one and resets it on a double tap; keys do the same.
/// The page around the chart keeps still only during a pinch or a pan.
class GraphPinchZoom : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::LineChart* graph MEMBER graph)
    Q_PROPERTY(Tillora::ChartInput* input MEMBER input)
    Q_PROPERTY(double zoomSpeed MEMBER zoomSpeed)
    Q_PROPERTY(double panSpeed MEMBER panSpeed)
    Q_PROPERTY(double pinchZoomSpeed MEMBER pinchZoomSpeed)

public:
    /// Gestures are ignored until this has been called.
    void OnGraphDataChanged(int pointCount);
    void ResetZoom();
    /// Keeps the left edge where it is.
    void Zoom(double factor);
    void Pan(double units);

    Ref<LineChart> graph;
    Ref<ChartInput> input;

    double zoomSpeed = 3;          ///< a second, by key
    double panSpeed = 1;           ///< units a second, by key
    double pinchZoomSpeed = 0.003; ///< a pixel
    double minHorizontalViewSize = 2;
    Qt::Key zoomInKey = Qt::Key_Q;
    Qt::Key zoomOutKey = Qt::Key_E;
    Qt::Key panLeftKey = Qt::Key_A;
    Qt::Key panRightKey = Qt::Key_D;
    Qt::Key resetKey = Qt::Key_R;
    double panThreshold = 10;
    bool doubleTapToReset = true;
    double doubleTapTime = 0.3;

protected:
    void OnEnable() override;
    void OnDisable() override { HandleTouches({}); }

private:
    void HandleKeyDown(int key);
    Routine FollowHeldKeys();
    void HandleTouches(const QList<QPointF>& touches);
    void HandlePinch(double distance);
    void HandleTap();
    void HandleDrag(QPointF position);
    void SetClampedView(double offset, double size);
    void SetScrollLocked(bool locked);

    Ref<Engine::ScrollArea> parentScrollRect;
    bool scrollRectLocked = false;
    double fullHorizontalRange = 1;
    bool hasRange = false;
    RoutineHandle keyRoutine;

    qsizetype touchCount = 0;
    double lastPinchDistance = 0;
    bool isPinching = false;
    QPointF touchStartPos;
    QPointF lastTouchPos;
    bool isTouchPanning = false;
    bool touchDirectionDecided = false;
    std::optional<double> lastTapTime;
};

} // namespace Tillora
