/*
 * Makes the marks for a selected object: a hologram twin shared by all highlighters, and either a
 * fitted box or a wire frame. They work on the object's content, and the box and twin are placed
 * under the content's parent.
 */
#include "features/ar/manipulation/highlight/ARHighlighters.h"

namespace Tillora {

void ISceneObjectARHighligher::CreateHoloTwinObject(SceneObject* target)
{
    const auto* content = ContentOf(target);
    // Without content the method leaves before clearing, so an earlier twin stays.
    if (!content)
        return;
    ClearHoloTwinObject();
    holoTwinObject = content->GetTransform()->Clone(content->GetNode()->Parent());
    holoTwinObject->SetName("HoloTwin");
    // Every renderer shares the one holoMaterial, so a change of holoColor reaches a twin already
    // shown.
    for (auto* renderer : holoTwinObject->GetComponentsInChildren<Engine::Renderer>())
        renderer->FillMaterials(holoMaterial);
}

void ISceneObjectARHighligher::ClearHoloTwinObject()
{
    if (holoTwinObject)
        holoTwinObject->Destroy();
}

void PrefabARHighlighter::ShowBoundingHighlight(SceneObject* target)
{
    const auto* content = ContentOf(target);
    if (!content)
        return HideBoundingHighlight(target);

    // The box is destroyed along with the object that it was last on.
    auto* anchor = content->GetTransform()->ParentTransform();
    if (!boundingCubeHighlight)
        boundingCubeHighlight = boundingCubeHighlightPrefab->Clone(anchor);
    const Bounds bounds = content->GetContentBounds();
    boundingCubeHighlight->SetParent(anchor);
    // The bounds are in world space, so a content of 0.5 by 1 by 0.5 metres scales the unit box to
    // that size, and WorldToLocal then cancels the anchor's own transform. The matrix is relative
    // to the anchor, hence the parent is set first.
    boundingCubeHighlight->SetLocalMatrix(anchor->WorldToLocal() * Engine::TRS(bounds.center, {}, bounds.Size()));
    boundingCubeHighlight->SetActive(true);
}

void PrefabARHighlighter::HideBoundingHighlight(SceneObject*)
{
    if (boundingCubeHighlight)
        boundingCubeHighlight->SetActive(false);
}

void SelectionCubeARHighlighter::OnStart()
{
    auto* copy = arSelectionCubePrefab->GetTransform()->Clone(GetNode());
    copy->SetActive(true);
    // Showing and hiding both use this copy, so they need OnStart to have run.
    selectionCube = copy->GetComponent<ARSelectionCube>();
}

} // namespace Tillora
