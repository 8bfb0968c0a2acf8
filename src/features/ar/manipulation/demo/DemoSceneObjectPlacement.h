#pragma once

#include "features/ar/manipulation/demo/DemoPlacementData.h"
#include "placement/objects/SceneObjectPlacementManager.h"

namespace Tillora {

/// Reads the demo's scene objects and assets from two JSON texts, when it wakes.
class DemoSceneObjectDataParse : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString demoObjectsJson MEMBER demoObjectsJson)
    Q_PROPERTY(QString demoAssetsJson MEMBER demoAssetsJson)
    Q_PROPERTY(bool logParsedData MEMBER logParsedData)

public:
    /// An address from the configuration's "demo" section, for the texts to refer to.
    Q_INVOKABLE QString ConfiguredUrl(const QString& key) const;

    void ParseJsonData();
    void LogParsedData() const;
    DemoSceneObjects GetParsedSceneObjectData() const { return parsedSceneObjectData.value_or(DemoSceneObjects()); }
    const DemoAssets& GetParsedAssetData() const { return parsedAssetData; }

    QString demoObjectsJson;
    QString demoAssetsJson;
    bool logParsedData = true;

protected:
    void OnWake() override;

private:
    std::optional<DemoSceneObjects> parsedSceneObjectData;
    DemoAssets parsedAssetData;
};

/// Fills a scene to manipulate, without the backend: offers the models, and places a test model and the objects.
class DemoSceneObjectPlacement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::DemoSceneObjectDataParse* demoDataParse MEMBER demoDataParse)
    Q_PROPERTY(Tillora::SceneObjectPlacementManager* objectPlacementManager MEMBER objectPlacementManager)
    Q_PROPERTY(Tillora::ModelAssetContent* testModelPrefab MEMBER testModelPrefab)
    Q_PROPERTY(DemoPlacementModeEnum demoPlacementMode MEMBER demoPlacementMode)

public:
    enum DemoPlacementModeEnum { SpawnAllObjectsAndLoadModelsInARUi, LoadModelsInArUi };
    Q_ENUM(DemoPlacementModeEnum)

    Ref<DemoSceneObjectDataParse> demoDataParse;
    Ref<SceneObjectPlacementManager> objectPlacementManager;
    Ref<ModelAssetContent> testModelPrefab;
    DemoPlacementModeEnum demoPlacementMode = SpawnAllObjectsAndLoadModelsInARUi;

protected:
    void OnStart() override;

private:
    void GenerateObjectsForManipulation();
    Async<> FetchAndDisplayObjects();
};

} // namespace Tillora
