#pragma once

#include "features/viewer/model/ModelViewerController.h"
#include "records/facilities/IfcData.h"

#include <QQuickWindow>

namespace Bench {

/// The whole viewer in a window of a phone's size, with a model to load from `modelUrl`.
class ViewerWindow {
public:
    ViewerWindow(QQmlEngine& engine, const QString& modelUrl);
    ~ViewerWindow();
    ViewerWindow(const ViewerWindow&) = delete;
    ViewerWindow& operator=(const ViewerWindow&) = delete;

    /// From `Initialize` to the first frame that shows the tree, with `tree` mapped onto `mappedNodes` of the model's
    /// nodes as it arrives.
    double LoadTime(const Tillora::IfcBuildingResponse& tree, int mappedNodes);

    // Each from the action to its frame, and with the tree open for those that are done in the tree. Each undoes
    // itself before the next run.
    double OrbitFrameTime();
    double HideOneTime();
    /// Leaves the project selected, for `OrbitFrameTime` and then `DeselectProjectTime`.
    double SelectProjectTime();
    double DeselectProjectTime();

private:
    void DrawFrame();
    void SlideTree(bool open);
    Tillora::ModelHierarchyTreeItem& RowView(int position);

    QQuickWindow window;
    Engine::Panel* scene = nullptr;
    Tillora::ModelViewerController* viewer = nullptr;
    Tillora::ModelHierarchyPanel* tree = nullptr;
    std::shared_ptr<Tillora::IModelViewerDataProvider> provider;
    float yaw = 0;
    int hidden = 0;
};

} // namespace Bench
