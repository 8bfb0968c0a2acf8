#pragma once

#include "devpages/procedures/LoadedProcedure.h"
#include "features/ar/indicators/OffScreenIndicatorManager.h"
#include "features/ar/occlusion/GPUOcclusionChecker.h"
#include "features/ar/procedures/InstructionPanel.h"
#include "features/ar/procedures/NodeAnimationController.h"
#include "placement/objects/SceneObjectPlacementManager.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

/// Puts the organization's first procedure into the simulated site, and goes through its items one by one.
class ProcedureDemo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::SceneObjectPlacementManager* placement MEMBER placement)
    Q_PROPERTY(Tillora::InstructionPanel* instructions MEMBER instructions)
    Q_PROPERTY(Tillora::OffScreenIndicatorManager* indicators MEMBER indicators)
    Q_PROPERTY(Tillora::GPUOcclusionChecker* occlusion MEMBER occlusion)
    /// In the frame of the procedure's space.
    Q_PROPERTY(Engine::Transform* section MEMBER section)
    /// The guides below it lead to the present item's part.
    Q_PROPERTY(Engine::Transform* guides MEMBER guides)
    /// These hold a copy of the machine, and one of the present item's part.
    Q_PROPERTY(Engine::Transform* machineHolder MEMBER machineHolder)
    Q_PROPERTY(Engine::Transform* partHolder MEMBER partHolder)
    Q_PROPERTY(Engine::Transform* pointerTemplate MEMBER pointerTemplate)
    Q_PROPERTY(Engine::Transform* badgeTemplate MEMBER badgeTemplate)
    Q_PROPERTY(Engine::Transform* panelTemplate MEMBER panelTemplate)
    Q_PROPERTY(Engine::Transform* zoneTemplate MEMBER zoneTemplate)

    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(int index MEMBER index NOTIFY changed)
    Q_PROPERTY(int count MEMBER count NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* media READ Media CONSTANT)
    /// Of the present item's media.
    Q_PROPERTY(Tillora::LoadState* mediaLoad READ MediaLoad CONSTANT)

public:
    Q_INVOKABLE void Show(int item);
    Engine::CardModel* Media() { return &media; }
    LoadState* MediaLoad() { return &mediaLoad; }

    /// The node of the machine that has that name; null when there is none.
    Transform* Part(const QString& name) const;

protected:
    void OnStart() override { Load(); }

private:
    Async<> Load();
    void FillInstructions();
    void AddBadge(const ProcedurePlanItemMetadata& item);
    void AddZone(const ProcedurePlanItemMetadata& warning);
    void LeavePart();
    void PointOut(Transform* part);
    Async<> LoadMedia(int item);

    Ref<SceneObjectPlacementManager> placement;
    Ref<InstructionPanel> instructions;
    Ref<OffScreenIndicatorManager> indicators;
    Ref<GPUOcclusionChecker> occlusion;
    Ref<Transform> section;
    Ref<Transform> guides;
    Ref<Transform> machineHolder;
    Ref<Transform> partHolder;
    Ref<Transform> pointerTemplate;
    Ref<Transform> badgeTemplate;
    Ref<Transform> panelTemplate;
    Ref<Transform> zoneTemplate;

    QString title = QStringLiteral("Loading the procedure");
    QString description;
    int index = 0;
    int count = 0;
    Engine::CardModel media{this};
    LoadState mediaLoad{this};

    LoadedProcedure procedure;
    Ref<Transform> machine;
    Ref<Transform> pointer;
    Ref<NodeAnimationController> playing;
};

} // namespace Tillora
