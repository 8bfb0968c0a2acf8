/*
 * Connects the session to the viewer: it starts a load with a fresh data provider and a set of
 * callbacks, and finishes the scene once the viewer reports that the model is ready. OnModelReady
 * first waits for the BIM tree, then maps it onto the model and sets up type groups, tree panel
 * and layers, each only if it is there. Requests for element details take a separate path, from
 * the tree panel to the details sheet. Both ways of leaving, the back button and the loading
 * overlay, end in Leave, whose cancelled token stops the work that still waits for the backend.
 */
#include "features/viewer/facility/TilloraModelViewerInitializer.h"

#include "backend/RequestFailure.h"
#include "backend/requests/BimRequests.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/viewer/facility/TilloraModelViewerDataProvider.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

void SwitchToOrganization()
{
    if (const auto& scenes = AppGlobals::Instance->SceneHandler)
        scenes->SwitchScene(SceneName::ModelViewScene, SceneName::OrganizationScene);
    else
        Log::Warning("[TilloraModelViewerInitializer] SceneHandler not available, cannot navigate back.");
}

void ReportError(const QString& message)
{
    Log::Error("[TilloraModelViewer] {0}", message);
    NotifyNegative("Request Error", message);
}

} // namespace

void TilloraModelViewerInitializer::OnStart()
{
    if (!modelViewerController)
        return Log::Error("[TilloraModelViewerInitializer] ModelViewerController reference not set!");
    if (const auto& facility = Data().CurrentProjectDetails)
        Set(facilityName, facility->Name);
    modelViewerController->Initialize(std::make_shared<TilloraModelViewerDataProvider>(), Callbacks());
}

ModelViewerCallbacks TilloraModelViewerInitializer::Callbacks()
{
    // The viewer may call these after this component is gone, so OnBackPressed holds a Ref and
    // tests it rather than capturing a bare pointer. The overlay's cancel action goes through the
    // viewer's GoBack, which calls off the viewer's own loads and then comes back here through
    // OnBackPressed.
    return {
        .OnBackPressed =
            [self = Ref(this)] {
                if (self)
                    self->Leave();
            },
        .OnOverlayVisibilityChanged = [](bool visible) { Bus().OverlayEvents.SetOverlayVisibility.Raise(visible); },
        // A model can take long to come: the user may leave meanwhile, as with the viewer's own back button.
        .OnShowLoading =
            [viewer = modelViewerController] {
                ShowLoading([viewer] {
                    if (viewer)
                        viewer->GoBack();
                });
            },
        .OnHideLoading = HideLoading,
        .OnError = ReportError,
        .OnAnchorSelected = [](const QString& id) { Log::Info("[TilloraModelViewer] Anchor selected: {0}", id); },
        .OnModelReady = [self = Ref(this)](Transform* modelRoot) { self->OnModelReady(modelRoot); },
    };
}

void TilloraModelViewerInitializer::Leave()
{
    // Cancelled before the scene changes, so that a BIM request still under way finds the token
    // set when it resumes.
    leaving.Cancel();
    SwitchToOrganization();
}

Async<> TilloraModelViewerInitializer::OnModelReady(Ref<Transform> modelRoot)
{
    co_await LoadIfcData();
    // The user may have left, or the component may have been destroyed, during the wait. Nothing
    // below may touch the model or the panels in that case.
    if (IsDestroyed() || leaving.IsCancelled())
        co_return;

    // Without a BIM tree only the mapping is skipped; type groups, tree panel and layers are still
    // set up. Mapping goes first because the tree panel below asks the nodes for their
    // IfcElementData.
    if (ifcData) {
        const int matched = IfcModelMapper::Map(modelRoot, *ifcData);
        Log::Info("[TilloraModelViewer] IFC mapping complete: {0} elements matched", matched);
    }
    if (ifcTypeGroupManager) {
        ifcTypeGroupManager->SetModelRoot(modelRoot);
        ifcTypeGroupManager->Initialize(Data().CurrentProjectIfcTypeGroups);
        Log::Info("[TilloraModelViewer] IFC type groups: {0}", Data().CurrentProjectIfcTypeGroups.size());
    }
    if (auto* tree = modelViewerController->HierarchyPanel()) {
        // Only a mapped element of the building has details; a sensor's or a finding's marker has none here.
        tree->hasDetails = [](const Transform& node) { return node.GetComponent<IfcElementData>() != nullptr; };
        // The viewer goes on to build its tree while the BIM request is pending, so the rows may
        // date from before the mapping.
        tree->RefreshRows();
        // OnModelReady runs once for each load that places its model, and AddUnique keeps a repeat
        // from opening the details twice.
        tree->OnDetailsRequested.AddUnique(this, &TilloraModelViewerInitializer::OnElementDetailsRequested);
    }
    if (modelOverlayToggle) {
        modelOverlayToggle->InitializeFromBackend(Data().CurrentProjectLayers, modelRoot);
        Log::Info("[TilloraModelViewer] Layers: {0}", Data().CurrentProjectLayers.size());
    }
    // Raised last, so that listeners find the mapping, groups and layers already set up.
    OnModelViewerReady.Raise(modelRoot);
}

Async<> TilloraModelViewerInitializer::LoadIfcData()
{
    // The override wins if it parses. If it does not, control falls through to the backend request
    // instead of ending without data.
    if (!ifcJsonOverride.isEmpty()) {
        if (auto tree = IfcModelMapper::Parse(ifcJsonOverride.toUtf8(),
                                              "[TilloraModelViewer] Failed to parse IFC JSON override: ")) {
            ifcData = std::move(tree);
            co_return Log::Info("[TilloraModelViewer] IFC data loaded from inspector override");
        }
    }

    if (const QString projectId = Data().SelectedProjectId; !projectId.isEmpty()) {
        Log::Info("[TilloraModelViewer] Fetching BIM tree for project: {0}", projectId);
        try {
            auto result = co_await BimTreeRequests::RetrieveBimTree(projectId, leaving);
            // Checked before the result is looked at, so that a request called off by leaving
            // shows no failure message.
            if (leaving.IsCancelled())
                co_return;
            if (result.IsSuccess && result.ResponseData->BimTree) {
                ifcData = std::move(result.ResponseData->BimTree);
                co_return Log::Info("[TilloraModelViewer] BIM tree loaded: {0} roots", ifcData->roots.size());
            }
            // A model without a tree keeps its raw names; one whose tree could not be loaded says so.
            if (!result.IsSuccess)
                ReportFailure(result,
                              {.logPrefix = "[TilloraModelViewer] BIM tree query failed: ",
                               .refusal = "The building's elements could not be loaded.",
                               .keepOverlay = true});
        } catch (const std::exception& error) {
            // The exception stops here, so OnModelReady carries on with an unmapped model instead
            // of being cut short.
            Log::Error("[TilloraModelViewer] Exception fetching BIM tree: {0}", error.what());
        }
    }
    Log::Info("[TilloraModelViewer] No IFC data available");
}

Async<> TilloraModelViewerInitializer::OnElementDetailsRequested(Transform* target)
{
    // A local Ref, because the sheet can be destroyed while the request runs. After the await the
    // code uses only this Ref and other locals, never a member of the component.
    const Ref panel = bimElementDetailsPanel;
    if (!target || !panel)
        co_return;
    const auto* element = target->GetComponent<IfcElementData>();
    if (!element)
        co_return Log::Warning("[TilloraModelViewer] Selected element has no IfcElementData component");
    if (Data().SelectedProjectId.isEmpty())
        co_return Log::Warning("[TilloraModelViewer] No project ID available for element details");

    // Opened before the request, with the name and type that the node already carries, so the user
    // need not wait for the backend to see the sheet.
    panel->Open(element->DisplayName, element->IfcType);
    QString failure;
    try {
        const auto result = co_await BimElementRequests::RetrieveBimElement(Data().SelectedProjectId, element->Id);
        if (!panel)
            co_return;
        if (result.IsSuccess && result.ResponseData->BimElement)
            co_return panel->Populate(*result.ResponseData->BimElement);
        failure = result.ErrorMessage;
        Log::Warning("[TilloraModelViewer] BIM element query failed: {0}", failure);
    } catch (const std::exception& error) {
        Log::Error("[TilloraModelViewer] Exception fetching BIM element: {0}", error.what());
    }
    // Reached after an exception, a failed request or a success without an element; the filled
    // sheet has already returned above.
    if (panel)
        panel->ShowError(failure);
}

} // namespace Tillora
