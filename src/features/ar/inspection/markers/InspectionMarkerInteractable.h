#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"

#include <QColor>

namespace Engine {
class BoxCollider;
class HighlightEffect;
} // namespace Engine

namespace Tillora {

/// What makes a marker tappable: its identity, its task's title and description, a tap area and a highlight.
class InspectionMarkerInteractable : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor)

public:
    /// Raised by whichever marker becomes selected or deselected.
    static inline Event<InspectionMarkerInteractable*> OnMarkerSelected;
    static inline Event<InspectionMarkerInteractable*> OnMarkerDeselected;

    void Initialize(const QString& markerId, const QString& linkedTaskId);
    /// The id of the backend's scene object that holds the marker's place, which a move names.
    void TakeStoredId(const QString& sceneObjectId);
    void UpdateTaskData(const QString& title, const QString& description);
    /// Shows the title on the marker's label, when it has one.
    void SetLabel(const QString& title) const;

    void Select();
    void Deselect();
    void ToggleSelection();

    const QString& MarkerId() const { return _markerId; }
    /// Whether the id is the backend's; until then it is one made here.
    bool HasStoredId() const { return _storedId; }
    const QString& LinkedTaskId() const { return _linkedTaskId; }
    const QString& TaskTitle() const { return _taskTitle; }
    const QString& TaskDescription() const { return _taskDescription; }
    bool IsSelected() const { return _isSelected; }

    QColor highlightColor = QColor::fromRgbF(0.2F, 0.6F, 1, 1);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void EnsureCollider() const;
    Engine::BoxCollider* AddBoxAround(const Engine::Bounds& worldBounds, float minimumSize) const;
    void SetupHighlight();
    void SetHighlighted(bool on) const;

    QString _markerId;
    bool _storedId = false;
    QString _linkedTaskId;
    QString _taskTitle;
    QString _taskDescription;
    bool _isSelected = false;
    Ref<Engine::HighlightEffect> _highlightEffect;
};

} // namespace Tillora
