#pragma once

#include "features/ar/indicators/OffScreenIndicatorManager.h"

namespace Tillora {

/// A tap on its object opens or closes an info panel above it; a tap on that panel shows or hides the description.
class ARObjectClickHandler : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT

public:
    void Setup(Engine::Transform* panelPrefab, const QString& title, const QString& description,
               OffScreenIndicatorManager* indicatorManager);
    void SetMessage(const QString& text) { message = text; }

    /// Null while it is closed.
    Engine::Transform* CurrentPanel() const { return currentPanelInstance; }

    QString message = QStringLiteral("Object Clicked");

protected:
    void OnStart() override { StartRoutine(EnsureCollider()); }
    void OnUpdate() override;
    void OnDestroy() override { ClosePanel(); }

private:
    Routine EnsureCollider();
    void HandleTap(const QVector2D& screenPoint);
    void OpenPanel(const Engine::Camera& camera);
    void ClosePanel();
    void ToggleExpansion();

    Ref<Engine::Transform> detailPanelPrefab;
    QString detailTitle;
    QString detailDescription;
    bool isExpanded = false;
    Ref<Engine::Transform> currentPanelInstance;
    Ref<OffScreenIndicatorManager> _indicatorManager;
};

} // namespace Tillora
