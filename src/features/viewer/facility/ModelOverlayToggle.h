#pragma once

#include "features/viewer/model/ModelViewerController.h"
#include "features/viewer/sheets/ToggleListPanels.h"

#include <QSet>

namespace Tillora {

struct LayerBackendData;

/// A layer that a scene brings along, as a template.
struct LayerData {
    QString Id;
    QString Name;
    Ref<Transform> Prefab;
};

/// Lays further models over the facility's own, below one node named "Layers", as the layers' sheet switches them.
class ModelOverlayToggle : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* modelRoot MEMBER modelRoot)
    Q_PROPERTY(Tillora::ModelHierarchyPanel* hierarchyPanel MEMBER hierarchyPanel)
    Q_PROPERTY(Tillora::ModelViewerLayersPanel* layersPanel MEMBER layersPanel)
    Q_PROPERTY(Tillora::ModelViewerController* viewer MEMBER viewer)

public:
    /// Lists the layers whose models are ready.
    void InitializeFromBackend(const std::vector<LayerBackendData>& layers, Transform* root);

    Ref<Transform> modelRoot;
    Ref<ModelHierarchyPanel> hierarchyPanel;
    Ref<ModelViewerLayersPanel> layersPanel;
    /// Loads the layers' files, which leaving it calls off.
    Ref<ModelViewerController> viewer;
    /// Listed from the start, until the backend's take their place.
    std::vector<LayerData> availableLayers;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Async<> OnLayerToggled(QString layerId, bool isOn);
    void SpawnLayer(const LayerData& layer);
    Async<> SpawnBackendLayer(QString layerId, QString glbUrl);
    void Show(const QString& layerId, const QString& name, Transform& content);
    void Remove(const QString& layerId);
    Transform* SpawnAnchor() const;

    QHash<QString, QString> backendLayerUrls;
    QHash<QString, Ref<Transform>> spawnedLayers;
    Ref<Transform> layersContainer;
    QSet<QString> switchedOn;
    QSet<QString> loading;
};

} // namespace Tillora
