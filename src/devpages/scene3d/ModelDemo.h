/*
 * Holds what the demo page reads: a status text, the element now outlined and the list of hidden
 * ones, from which the name and the count are computed on each read.
 */
#pragma once

#include "devpages/scene3d/OrbitControl.h"
#include "placement/objects/SceneObjectPlacementManager.h"

namespace Tillora {

/// Places the configuration's demo model, and lets the user outline and hide its elements.
class ModelDemo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::SceneObjectPlacementManager* placement MEMBER placement)
    Q_PROPERTY(Tillora::OrbitControl* orbit MEMBER orbit)
    Q_PROPERTY(Engine::Transform* modelRoot MEMBER modelRoot)
    Q_PROPERTY(QString status MEMBER status NOTIFY changed)
    Q_PROPERTY(QString outlinedName READ OutlinedName NOTIFY changed)
    Q_PROPERTY(int hiddenCount READ HiddenCount NOTIFY changed)

public:
    // Does nothing while no element is outlined.
    Q_INVOKABLE void HideOutlined();
    Q_INVOKABLE void ShowAll();

    QString OutlinedName() const { return outlined ? outlined->Name() : QString(); }
    int HiddenCount() const { return static_cast<int>(hidden.size()); }

    Ref<SceneObjectPlacementManager> placement;
    Ref<OrbitControl> orbit;
    Ref<Transform> modelRoot;

protected:
    // The coroutine is not awaited, so OnStart can return while the model is still loading.
    void OnStart() override { Load(); }

private:
    Async<> Load();
    void Pick(const Engine::Ray& ray);
    // Keeps at most one element outlined; null just clears the outline.
    void Outline(Transform* element);

    QString status = QStringLiteral("Loading…");
    Ref<Transform> outlined;
    // Elements deactivated by HideOutlined, kept so that ShowAll can activate them again.
    std::vector<Ref<Transform>> hidden;
};

} // namespace Tillora
