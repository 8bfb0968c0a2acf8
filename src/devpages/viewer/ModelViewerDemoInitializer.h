#pragma once

#include "devpages/viewer/ExampleDataProvider.h"
#include "engine/widgets/InputField.h"
#include "features/viewer/facility/ModelOverlayToggle.h"
#include "features/viewer/model/ModelViewerController.h"

namespace Tillora {

/// Drives the viewer without a session: it loads a model by its address, and logs all that the viewer reports.
/// The model and the pictures start out as those of the configuration's "demo" section.
class ModelViewerDemoInitializer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ModelViewerController* modelViewerController MEMBER modelViewerController)
    Q_PROPERTY(Engine::InputField* urlInputField MEMBER urlInputField)
    Q_PROPERTY(Tillora::ModelOverlayToggle* layers MEMBER layers)
    Q_PROPERTY(Engine::Transform* exampleLayer MEMBER exampleLayer)
    Q_PROPERTY(bool hasLoadButton MEMBER hasLoadButton)
    Q_PROPERTY(bool loadingIndicator MEMBER loadingIndicator NOTIFY changed)

public:
    struct DemoImageAnchorConfig {
        QString id;
        QString name;
        QString imageUrl;
        QVector3D position;
        QVector3D rotation; ///< Euler angles in degrees.
        QVector3D scale{1, 1, 1};
        float sizeInCm = 10;
    };

    Q_INVOKABLE void OnLoadButtonClicked();
    // Both load the viewer again, and do nothing before the first load.
    Q_INVOKABLE void AddExampleAnchor(const QString& id, const QString& name, QVector3D position, QVector3D rotation,
                                      QVector3D scale, float size);
    Async<> AddImageAnchor(DemoImageAnchorConfig image, bool refreshViewer = true);

    QString modelUrl;
    QString modelId = "demo_model_1";
    QString assetId = "demo_asset_1";
    std::vector<DemoImageAnchorConfig> demoImages;
    Ref<ModelViewerController> modelViewerController;
    Ref<Engine::InputField> urlInputField;
    /// The template of a layer to offer there.
    Ref<ModelOverlayToggle> layers;
    Ref<Transform> exampleLayer;
    /// Without one, the demo loads at once.
    bool hasLoadButton = false;

signals:
    void backPressed();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Async<> Load();
    void InitializeViewer();
    void ShowIndicator(bool shown);

    std::shared_ptr<ExampleDataProvider> dataProvider;
    bool loadingIndicator = false;
};

} // namespace Tillora
