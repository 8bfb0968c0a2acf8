/*
 * Holds what a hazard zone shows and how it warns. The highlight effect drives the visible area,
 * while the hazard manager reads the proximity settings and the zone's position on its own, so the
 * alarm needs no highlight.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/drawing/HighlightEffect.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {

/// A hazard zone. While the effect beside it highlights the object, it shows the warning area on the ground.
/// The area templates lie flat, and are one metre across in X and Z.
class HLPTargetGameObjectWrapper : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* targetPrefab MEMBER targetPrefab)
    Q_PROPERTY(Engine::Transform* rectangularTargetPrefab MEMBER rectangularTargetPrefab)
    Q_PROPERTY(QVector3D offset MEMBER offset)
    Q_PROPERTY(float scaleMultiplier MEMBER scaleMultiplier)
    Q_PROPERTY(bool disableStandardTargetFX MEMBER disableStandardTargetFX)
    Q_PROPERTY(bool syncRotation MEMBER syncRotation)
    Q_PROPERTY(bool syncScaleAnimation MEMBER syncScaleAnimation)
    Q_PROPERTY(bool lockScaleX MEMBER lockScaleX)
    Q_PROPERTY(bool lockScaleY MEMBER lockScaleY)
    Q_PROPERTY(bool lockScaleZ MEMBER lockScaleZ)
    Q_PROPERTY(bool checkProximity MEMBER checkProximity)
    Q_PROPERTY(float proximityRadius MEMBER proximityRadius)
    Q_PROPERTY(QString notificationTitle MEMBER notificationTitle)
    Q_PROPERTY(QString notificationDescription MEMBER notificationDescription)
    Q_PROPERTY(QUrl proximitySound MEMBER proximitySound)

public:
    // Passing no area during a highlight removes the one on show.
    void SetWarningArea(std::optional<WarningArea> area);
    /// The centre of the zone.
    QVector3D GetPosition() const { return (_pivotInstance ? _pivotInstance.Get() : GetTransform())->Position(); }
    void Cleanup();

    Ref<Engine::Transform> targetPrefab;
    Ref<Engine::Transform> rectangularTargetPrefab;
    // Added in world axes, after the ground has been found.
    QVector3D offset;
    // Has no effect on locked axes.
    float scaleMultiplier = 1;
    bool disableStandardTargetFX = true;
    // When off, the area takes the object's rotation instead of the effect's.
    bool syncRotation = true;
    bool syncScaleAnimation = true;
    bool lockScaleX = false;
    // Locked by default, so the flat area does not pulse in height.
    bool lockScaleY = true;
    bool lockScaleZ = false;
    bool checkProximity = true;
    // Measured level from the centre, without regard to height, and independent of the warning
    // area's size.
    float proximityRadius = 1;
    QString notificationTitle = QStringLiteral("DANGER!");
    QString notificationDescription = QStringLiteral("You have entered a restricted area.");
    // If empty, another occupied zone's sound or the manager's default plays.
    QUrl proximitySound;

protected:
    // Without an effect the zone still registers but shows no area.
    void OnWake() override { _effect = GetComponent<Engine::HighlightEffect>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ShowArea();
    void HideArea();
    Engine::Transform* GetTargetPrefab() const;
    void ApplyAreaScale(Engine::Transform& visual) const;
    void UpdatePivot();
    QVector3D GroundPosition() const;

    Ref<Engine::HighlightEffect> _effect;
    // Made at the first highlight that has a template, and kept hidden between highlights.
    Ref<Engine::Transform> _pivotInstance;
    double _highlightStartTime = 0;
    // Remembers that the standard effect was on and has to be given back.
    bool _wasStandardTargetFXEnabled = false;
    std::optional<WarningArea> _warningArea;
};

} // namespace Tillora
