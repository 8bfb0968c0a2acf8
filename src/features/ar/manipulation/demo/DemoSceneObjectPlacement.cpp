/*
 * Feeds the demo's JSON into the scene without a backend. One component parses the two texts on
 * waking and keeps the results; the other, on starting, offers the models to the controls, places
 * a test model and, depending on the mode, spawns the parsed objects. The parsing has to come
 * first, since the getters give empty lists until then.
 */
#include "features/ar/manipulation/demo/DemoSceneObjectPlacement.h"

#include "core/config/Configuration.h"
#include "features/ar/manipulation/SceneObjectARManipulationEvents.h"

namespace Tillora {

QString DemoSceneObjectDataParse::ConfiguredUrl(const QString& key) const
{
    return Configuration::At("demo." + key).ToString();
}

void DemoSceneObjectDataParse::OnWake()
{
    if (demoObjectsJson.isNull())
        Log::Warning("No JSON file assigned to SceneObjectDataExample");
    else
        ParseJsonData();
}

void DemoSceneObjectDataParse::ParseJsonData()
{
    // The assets are read only along with the objects: without an objects text, both results stay
    // as they were.
    if (demoObjectsJson.isNull())
        return Log::Error("JSON file is null");
    parsedSceneObjectData = DemoSceneObjectDataJsonParser::ParseSceneObjectDataFromTextAsset(demoObjectsJson);
    parsedAssetData = DemoSceneObjectDataJsonParser::ParseAssetDataFromTextAsset(demoAssetsJson);
    if (logParsedData)
        LogParsedData();
}

void DemoSceneObjectDataParse::LogParsedData() const
{
    // An empty optional means that nothing was parsed, which differs from a parsed list with no
    // entries.
    if (!parsedSceneObjectData)
        return Log::Error("No parsed data available");

    static constexpr char Separator[] = "*****************************************************************";
    Log::Info("Parsed {0} scene objects:", parsedSceneObjectData->size());
    for (const auto& object : *parsedSceneObjectData) {
        const auto [position, rotation, scale] = Engine::Decompose(object->GetTransformMatrix());
        Log::Info(Separator);
        // The placeholders are numbered by argument, so {3} and {4} print the two ids ahead of the
        // transform.
        Log::Info("ID: {3} AssetId: {4}Position: {0}, Rotation: {1}, Scale: {2}", position,
                  Engine::EulerAnglesOf(rotation), scale, object->id, object->assetID);
    }
    for (const auto& asset : parsedAssetData) {
        Log::Info(Separator);
        Log::Info("ID: {0}, Parent: {1}", asset->id, asset->assetType);
    }
}

void DemoSceneObjectPlacement::OnStart()
{
    GenerateObjectsForManipulation();
    // The spawning is not awaited, so OnStart can return while objects are still arriving. In
    // LoadModelsInArUi mode only the test model is placed.
    if (demoPlacementMode == SpawnAllObjectsAndLoadModelsInARUi)
        FetchAndDisplayObjects();
}

void DemoSceneObjectPlacement::GenerateObjectsForManipulation()
{
    const auto models = std::make_shared<ModelAssetList>();
    for (const auto& asset : demoDataParse->GetParsedAssetData()) {
        // The cast gives null for annotations and for assets without content, which keeps them out
        // of the list.
        if (auto model = std::dynamic_pointer_cast<IModelAssetContentData>(asset->content))
            models->push_back(std::move(model));
    }
    SceneObjectARManipulationEvents::OnSetModelAssetsARList.Raise(models);

    auto* testModel = testModelPrefab->GetTransform()->Clone(GetNode())->GetComponent<ModelAssetContent>();
    objectPlacementManager->SpawnAssetContent(testModel, nullptr, ObjectPivotDirection::Yminus, 0);
}

Async<> DemoSceneObjectPlacement::FetchAndDisplayObjects()
{
    const DemoAssets& assets = demoDataParse->GetParsedAssetData();
    // Registered before the first spawn, because the scene objects name their assets by id only.
    objectPlacementManager->GetAssetManager()->RegisterNewAssetDataCollection(
        std::make_shared<AssetManager::AssetList>(assets.begin(), assets.end()));
    for (const auto& object : demoDataParse->GetParsedSceneObjectData()) {
        // Objects are spawned one after another, and the manager may be gone after any wait, so it
        // is checked before each spawn.
        if (!objectPlacementManager)
            co_return;
        co_await objectPlacementManager->SpawnSceneObjectAsync(object, nullptr);
    }
}

} // namespace Tillora
