/*
 * Builds one card for each model on offer and marks the one whose file is loading. A tap on a card
 * raises the spawn request with its model; the loading mark comes back separately through
 * ShowOnItsWay.
 */
#include "features/ar/manipulation/controls/PickObjectsView.h"

#include <QFileInfo>

namespace Tillora {

void PickObjectCard::SetData(std::shared_ptr<IModelAssetContentData> model)
{
    modelAssetData = std::move(model);
    smartImageViewer = GetNode()->GetOrAddComponent<SmartImageViewer>();
    smartImageViewer->LoadImage(modelAssetData->thumbnailUrl());
    // A model has no name but its file's.
    const QString name = QFileInfo(QUrl(modelAssetData->modelUrl()).fileName()).completeBaseName();
    // A file "oak.chair.glb" gives "Oak.chair": only the last suffix goes, and only the first
    // letter is raised.
    title = name.isEmpty() ? "Model" : name.left(1).toUpper() + name.mid(1);
    emit changed();
}

void PickObjectCard::RequestSpawnObject() const
{
    SceneObjectARManipulationEvents::OnSpawnModelAssetDataRequest.Raise(modelAssetData);
}

void PickObjectsView::CreateObjectCards(const ModelAssetList& models,
                                        const std::shared_ptr<IModelAssetContentData>& onItsWay)
{
    cards.Reset([&] {
        for (const auto& model : models)
            cards.Add<PickObjectCard>()->SetData(model);
    });
    // Fresh cards start unmarked, so a load already under way is marked again here.
    ShowOnItsWay(onItsWay);
}

void PickObjectsView::ShowOnItsWay(const std::shared_ptr<IModelAssetContentData>& model)
{
    // Compares pointers, so two models with equal addresses stay distinct. A null model clears
    // every mark.
    for (auto* card : cards.All<PickObjectCard>())
        card->SetLoading(model && card->Model() == model);
}

} // namespace Tillora
