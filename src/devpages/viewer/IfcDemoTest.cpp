/*
 * Waits for the viewer to report a model, then reads the IFC tree, maps it onto that model and
 * hands the model's root to the group manager. The tree is read again for each model.
 */
#include "devpages/viewer/IfcDemoTest.h"

#include <QFile>

namespace Tillora {

void IfcDemoTest::OnEnable()
{
    Listen(viewer->onModelReady, &IfcDemoTest::MapIfcData);
    if (ifcTypeGroupManager) {
        // Replaces the manager's dummy groups with two fixed ones, before a model reported later
        // is mapped.
        ifcTypeGroupManager->dummyGroups = {
            {.Id = "walls", .Name = "Walls", .IfcTypes = {"IfcWall", "IfcWallStandardCase"}},
            {.Id = "frame", .Name = "Frame", .IfcTypes = {"IfcColumn", "IfcBeam", "IfcMember"}}};
    }
}

void IfcDemoTest::MapIfcData(Transform* modelRoot)
{
    const auto tree = LoadIfcData();
    if (!tree)
        return Log::Warning("[IfcDemoTest] No IFC data loaded");
    Log::Info("[IfcDemoTest] IFC mapping: {0} elements matched", IfcModelMapper::Map(modelRoot, *tree));
    // Comes after the mapping, so the manager gets a model whose elements are already matched.
    if (ifcTypeGroupManager)
        ifcTypeGroupManager->SetModelRoot(modelRoot);
}

std::optional<IfcBuildingResponse> IfcDemoTest::LoadIfcData() const
{
    std::optional<IfcBuildingResponse> tree;
    if (!ifcJsonFile.isEmpty()) {
        QFile file(ifcJsonFile);
        // A file that can't be opened becomes empty bytes and goes through Parse like any other
        // content.
        const QByteArray json = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
        tree = IfcModelMapper::Parse(json, "[IfcDemoTest] Failed to parse IFC file: ");
        if (tree)
            Log::Info("[IfcDemoTest] IFC data loaded from file: {0}", ifcJsonFile);
    }
    // The text is tried only if the file gave no tree, whether it was unset, unreadable or
    // malformed.
    if (!tree && !ifcJsonOverride.isEmpty()) {
        tree = IfcModelMapper::Parse(ifcJsonOverride.toUtf8(), "[IfcDemoTest] Failed to parse IFC override: ");
        if (tree)
            Log::Info("[IfcDemoTest] IFC data loaded from text override");
    }
    return tree;
}

} // namespace Tillora
