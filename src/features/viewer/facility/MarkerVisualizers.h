#pragma once

#include "backend/Results.h"
#include "features/viewer/facility/TilloraModelViewerInitializer.h"

namespace Tillora {

/// Lists things that have a stored pose in a sheet, and shows a marker in the model for each that is switched on.
class ModelViewMarkerVisualizer : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Tillora::TilloraModelViewerInitializer* modelViewerInitializer MEMBER modelViewerInitializer)
    Q_PROPERTY(Tillora::ToggleListPanel* panel MEMBER panel)
    Q_PROPERTY(Tillora::ModelHierarchyPanel* hierarchyPanel MEMBER hierarchyPanel)
    Q_PROPERTY(Engine::Transform* markerPrefab MEMBER markerPrefab)
    Q_PROPERTY(float markerSize MEMBER markerSize)
    Q_PROPERTY(QColor markerColor MEMBER markerColor NOTIFY changed)

public:
    Ref<TilloraModelViewerInitializer> modelViewerInitializer;
    Ref<ToggleListPanel> panel;
    Ref<ModelHierarchyPanel> hierarchyPanel;
    /// Without a template, a marker is a sphere of this diameter and colour.
    Ref<Transform> markerPrefab;
    float markerSize = 0.03F;
    QColor markerColor;
    /// The markers go on its lowest layer, if it has any.
    Engine::LayerMask markerLayer = 0;

protected:
    /// What sensors and tasks differ in, besides their source.
    struct Kind {
        const char* logPrefix;
        const char* plural;
        const char* fetchName;
        /// Says what could not be loaded.
        const char* failure;
        std::optional<ModelTreeRows::Nodes> ModelTreeRows::GroupRoots::* treeGroup;
    };

    struct Marker {
        QString id;
        QString rowText;
        QString objectName;
        QVector3D localPosition;
        QQuaternion localRotation;
    };
    using Markers = std::vector<Marker>;
    /// After a failure, what is known all the same.
    using FetchedMarkers = GraphQLResult<Markers>;

    ModelViewMarkerVisualizer(const Kind& kind, const QColor& color);

    virtual Async<FetchedMarkers> Fetch(QString projectId) = 0;

    void OnEnable() override;
    void OnDisable() override { ClearAllSpawned(); }

private:
    Async<> HandleModelReady(Ref<Transform> root);
    void List(const Markers& fetched);
    void OnToggled(const QString& id, bool isOn);
    Transform* CreateMarkerInstance(const Marker& marker) const;
    void RebuildHierarchy() const;
    void ClearAllSpawned();

    const Kind kind;
    Ref<Transform> modelRoot;
    QHash<QString, Marker> markersById;
    std::vector<std::pair<QString, Ref<Transform>>> spawnedMarkers;
};

/// The facility's sensors that have been placed in AR.
class ModelViewSensorMarkerVisualizer : public ModelViewMarkerVisualizer {
    Q_OBJECT
    QML_ELEMENT

public:
    ModelViewSensorMarkerVisualizer();

protected:
    Async<FetchedMarkers> Fetch(QString projectId) override;
};

/// The facility's findings that have been pinned in AR.
class ModelViewTaskMarkerVisualizer : public ModelViewMarkerVisualizer {
    Q_OBJECT
    QML_ELEMENT

public:
    ModelViewTaskMarkerVisualizer();

protected:
    Async<FetchedMarkers> Fetch(QString projectId) override;
};

} // namespace Tillora
