#pragma once

#include "engine/widgets/CardModel.h"
#include "features/ar/manipulation/SceneObjectARManipulationEvents.h"
#include "toolkit/media/pictures/SmartImageViewer.h"

namespace Tillora {

/// A model that a tap starts to place.
class PickObjectCard : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(Tillora::SmartImageViewer* smartImageViewer MEMBER smartImageViewer NOTIFY changed)
    /// Its model's file is on its way.
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)

public:
    void SetData(std::shared_ptr<IModelAssetContentData> model);
    Q_INVOKABLE void RequestSpawnObject() const;
    const std::shared_ptr<IModelAssetContentData>& Model() const { return modelAssetData; }
    void SetLoading(bool shown) { Set(loading, shown); }

    QString title;
    Ref<SmartImageViewer> smartImageViewer;
    bool loading = false;

private:
    std::shared_ptr<IModelAssetContentData> modelAssetData;
};

class PickObjectsView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)

public:
    Engine::CardModel* Cards() { return &cards; }
    void ClearContent() { cards.Clear(); }
    void CreateObjectCards(const ModelAssetList& models, const std::shared_ptr<IModelAssetContentData>& onItsWay);
    /// Marks the card of the model that is on its way, if any.
    void ShowOnItsWay(const std::shared_ptr<IModelAssetContentData>& model);

private:
    Engine::CardModel cards{this};
};

} // namespace Tillora
