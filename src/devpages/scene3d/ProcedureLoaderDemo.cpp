/*
 * Builds a text listing of the procedures in the organization's spaces, with their steps and media
 * counts. LoadAll goes through the spaces one at a time, and DescribeProcedures requests the data
 * of a space and reads it back from the shared scene data through StoredAt. A failed request does
 * not stop the listing; it clears the complete flag, which decides between Succeed and Fail at the
 * end.
 */
#include "devpages/scene3d/ProcedureLoaderDemo.h"

#include "core/DataManager.h"
#include "placement/procedures/SceneObjectsNetworkingManager.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {
namespace {

using namespace SceneObjectsNetworkingManager;

SceneObjectList StoredAt(int depthLevel)
{
    // Filters a copy, so the shared list stays whole and callers can await further requests while
    // looping over the result.
    auto objects = Data().SceneData.SceneObjects.Items;
    std::erase_if(objects, [depthLevel](const auto& object) { return !object || object->depthLevel != depthLevel; });
    return objects;
}

/// What a space holds, and whether all of it could be loaded.
struct Listing {
    QStringList lines;
    bool complete = true;
};

Async<Listing> DescribeProcedures(QString facility, QString space)
{
    if (!co_await RequestProceduresData(facility, space))
        co_return Listing{{"A space could not be read"}, false};
    Listing listing;
    for (const auto& procedure : StoredAt(1)) {
        if (!procedure->Plan())
            continue;
        listing.lines << procedure->Plan()->title;
        // The steps are read from the shared scene data, so this has to complete before
        // StoredAt(2) is called.
        if (!co_await RequestProcedureSceneData(facility, procedure->id, space)) {
            listing.lines << "• Its steps could not be loaded";
            listing.complete = false;
            continue;
        }
        for (const auto& step : StoredAt(2)) {
            if (step->parentID != procedure->id || !step->PlanItem())
                continue;
            const auto media = co_await RequestStepMediaData(facility, step->id);
            // An absent result prints "not loaded" and makes the listing incomplete, whereas an
            // empty one prints 0 and counts as loaded.
            listing.complete = listing.complete && media;
            listing.lines << Format("• {0} (media: {1})", step->PlanItem()->title,
                                    media ? QString::number(media->size()) : "not loaded");
        }
    }
    co_return listing;
}

} // namespace

Async<> ProcedureLoaderDemo::LoadAll()
{
    Set(busy, true);
    load.Begin();
    Listing all;
    // Loops over a copy, since the shared list could change while a request is awaited.
    for (const auto& space : std::vector(Data().OrganizationRelatedData.LocalizationProviders.Items)) {
        const Listing listing = co_await DescribeProcedures(space->SceneID, space->Id);
        all.lines << listing.lines;
        all.complete = all.complete && listing.complete;
    }
    if (IsDestroyed())
        co_return;
    Set(lines, all.lines.isEmpty() ? QStringList{"No procedures"} : all.lines);
    if (all.complete)
        load.Succeed(all.lines.isEmpty());
    else
        load.Fail("Not all procedures could be loaded.");
    Set(busy, false);
}

} // namespace Tillora
