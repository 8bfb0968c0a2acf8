/*
 * Loads the configured model, gives its active renderers colliders, and then turns taps into a
 * single outlined element. Pick casts the ray, Outline moves the highlight, and HideOutlined and
 * ShowAll move elements into and out of the hidden list. Taps are connected only once the model
 * stands, so a failed load leaves just the status text.
 */
#include "devpages/scene3d/ModelDemo.h"

#include "core/config/Configuration.h"
#include "engine/scene3d/drawing/HighlightEffect.h"
#include "records/placement/CoordinateConverter.h"
#include "records/scene/AssetData.h"

namespace Tillora {

Async<> ModelDemo::Load()
{
    const auto model = std::make_shared<ModelData>();
    model->source = Configuration::At("demo.modelUrl").ToString();
    const auto fetched = co_await placement->FetchAssetContentAsync(model);
    // The component may have been destroyed while the fetch was suspended, so this comes before
    // any further use of its members.
    if (IsDestroyed())
        co_return;
    if (!fetched.IsOk())
        co_return Set(status, "The model could not be loaded");

    modelRoot->SetLocalScale(CoordinateConverter::HandednessScale);
    auto* object = placement->SpawnAssetContent(fetched.AssetContent, modelRoot, ObjectPivotDirection::None, 0);
    object->GetTransform()->SetLocalScale(CoordinateConverter::GltfModelScale);
    // Left enabled, this collider could take a ray's hit in place of a single element.
    object->ObjectCollider->SetEnabled(false);
    const auto elements = Engine::ActiveRenderersIn(*modelRoot);
    for (const auto* element : elements)
        element->GetNode()->AddComponent<Engine::MeshCollider>();
    Set(status, Format("{0} elements", elements.size()));
    orbit->Frame(fetched.AssetContent->GetContentBounds());
    orbit->OnTapped.Add(this, &ModelDemo::Pick);

    // To begin with, the element in the middle of the view is hidden, and the one behind it outlined.
    const auto middle = orbit->camera->ScreenPointToRay(orbit->camera->ScreenCenter());
    Pick(middle);
    HideOutlined();
    Pick(middle);
}

void ModelDemo::Pick(const Engine::Ray& ray)
{
    const auto hit = Engine::Physics::Raycast(ray);
    Outline(hit ? hit->transform.Get() : nullptr);
}

void ModelDemo::Outline(Transform* element)
{
    // outlined still refers to the previous element here, so its effect has to go before the
    // reference is replaced.
    if (outlined)
        outlined->GetComponent<Engine::HighlightEffect>()->Destroy();
    Set(outlined, element);
    if (!outlined)
        return;
    auto* effect = outlined->AddComponent<Engine::HighlightEffect>();
    effect->SetStyle(Engine::HighlightStyle{.seeThrough = 0.3F}.Colored(QColor(255, 194, 75)));
    effect->SetHighlighted(true);
}

void ModelDemo::HideOutlined()
{
    if (!outlined)
        return;
    hidden.emplace_back(outlined)->SetActive(false);
    Outline(nullptr);
}

void ModelDemo::ShowAll()
{
    // The exchange empties the list first, so hiddenCount already reads 0 when changed is emitted.
    for (const auto& element : std::exchange(hidden, {}))
        element->SetActive(true);
    emit changed();
}

} // namespace Tillora
