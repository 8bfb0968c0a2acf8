#pragma once

#include "features/viewer/bim/IfcTypeGroupManager.h"
#include "features/viewer/model/ModelViewerController.h"

namespace Tillora {

/// Maps a BIM tree from a file, or else from a text, onto each model that the viewer loads.
class IfcDemoTest : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ModelViewerController* viewer MEMBER viewer)
    Q_PROPERTY(Tillora::IfcTypeGroupManager* ifcTypeGroupManager MEMBER ifcTypeGroupManager)
    Q_PROPERTY(QString ifcJsonFile MEMBER ifcJsonFile)
    Q_PROPERTY(QString ifcJsonOverride MEMBER ifcJsonOverride)

public:
    void MapIfcData(Transform* modelRoot);

    Ref<ModelViewerController> viewer;
    Ref<IfcTypeGroupManager> ifcTypeGroupManager;
    QString ifcJsonFile;
    QString ifcJsonOverride;

protected:
    void OnEnable() override;

private:
    std::optional<IfcBuildingResponse> LoadIfcData() const;
};

} // namespace Tillora
