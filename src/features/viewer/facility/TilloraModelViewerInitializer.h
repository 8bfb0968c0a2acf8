#pragma once

#include "features/viewer/bim/BimElementDetailsPanel.h"
#include "features/viewer/bim/IfcTypeGroupManager.h"
#include "features/viewer/facility/ModelOverlayToggle.h"
#include "features/viewer/model/ModelViewerController.h"

namespace Tillora {

/// Starts the viewer on the selected facility. Once the model is there, it maps the BIM tree onto it and fills the
/// sheets of the type groups and the layers.
class TilloraModelViewerInitializer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ModelViewerController* modelViewerController MEMBER modelViewerController)
    Q_PROPERTY(Tillora::IfcTypeGroupManager* ifcTypeGroupManager MEMBER ifcTypeGroupManager)
    Q_PROPERTY(Tillora::ModelOverlayToggle* modelOverlayToggle MEMBER modelOverlayToggle)
    Q_PROPERTY(Tillora::BimElementDetailsPanel* bimElementDetailsPanel MEMBER bimElementDetailsPanel)
    Q_PROPERTY(QString ifcJsonOverride MEMBER ifcJsonOverride)
    Q_PROPERTY(QString facilityName MEMBER facilityName NOTIFY changed)

public:
    /// The model is shown, and mapped if it has a BIM tree.
    Event<Transform* /*modelRoot*/> OnModelViewerReady;

    Ref<ModelViewerController> modelViewerController;
    Ref<IfcTypeGroupManager> ifcTypeGroupManager;
    Ref<ModelOverlayToggle> modelOverlayToggle;
    Ref<BimElementDetailsPanel> bimElementDetailsPanel;
    /// For development: a BIM tree to use in place of the backend's.
    QString ifcJsonOverride;

protected:
    void OnStart() override;

private:
    ModelViewerCallbacks Callbacks();
    /// Calls off the BIM tree's request, which then reports nothing, and returns to the organization.
    void Leave();
    Async<> OnModelReady(Ref<Transform> modelRoot);
    Async<> LoadIfcData();
    Async<> OnElementDetailsRequested(Transform* target);

    std::optional<IfcBuildingResponse> ifcData;
    Engine::Cancellation leaving;
    QString facilityName;
};

} // namespace Tillora
