#include "devpages/scene3d/ProcedureLoaderDemo.h"

#include "core/DataManager.h"
#include "placement/procedures/SceneObjectsNetworkingManager.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {
namespace {

using namespace SceneObjectsNetworkingManager;

SceneObjectList StoredAt(int depthLevel)
{
    auto objects = Data().SceneData.SceneObjects.Items;
    std::erase_if(objects, [depthLevel](const auto& object) { return !object || object->depthLevel != depthLevel; });
    return objects;
}

Async<QStringList> DescribeProcedures(QString facility, QString space)
{
    QStringList lines;
    if (!co_await RequestProceduresData(facility, space))
        co_return {"A space could not be read"};
    for (const auto& procedure : StoredAt(1)) {
        if (!procedure->Plan() || !co_await RequestProcedureSceneData(facility, procedure->id, space))
            continue;
        lines << procedure->Plan()->title;
        for (const auto& step : StoredAt(2)) {
            if (step->parentID != procedure->id || !step->PlanItem())
                continue;
            const auto media = co_await RequestStepMediaData(facility, step->id);
            lines << Format("• {0} (media: {1})", step->PlanItem()->title,
                            media ? QString::number(media->size()) : "?");
        }
    }
    co_return lines;
}

} // namespace

Async<> ProcedureLoaderDemo::LoadAll()
{
    Set(busy, true);
    QStringList found;
    for (const auto& space : std::vector(Data().OrganizationRelatedData.LocalizationProviders.Items))
        found << co_await DescribeProcedures(space->SceneID, space->Id);
    Set(lines, found.isEmpty() ? QStringList{"No procedures"} : found);
    Set(busy, false);
}

} // namespace Tillora
