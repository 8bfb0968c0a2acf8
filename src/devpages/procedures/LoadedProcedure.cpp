/*
 * Searches the organization's spaces for the first plan whose machine is known and whose scene
 * data loads. The requests fill the shared store, and Stored filters copies of it, so what a
 * lookup finds depends on the request awaited before it.
 */
#include "devpages/procedures/LoadedProcedure.h"

#include "core/DataManager.h"
#include "placement/procedures/SceneObjectsNetworkingManager.h"

namespace Tillora {
namespace {

SceneObjectList Stored(const std::function<bool(const SceneObjectData&)>& matches)
{
    // Works on a copy, so the erasing leaves the store alone. Null entries go before the predicate
    // dereferences them.
    auto objects = Data().SceneData.SceneObjects.Items;
    std::erase_if(objects, [&](const auto& object) { return !object || !matches(*object); });
    return objects;
}

} // namespace

Async<std::optional<LoadedProcedure>> LoadedProcedure::First()
{
    using namespace SceneObjectsNetworkingManager;
    // Iterates over a copy because the store may change while the loop is suspended.
    for (const auto& space : std::vector(Data().OrganizationRelatedData.LocalizationProviders.Items)) {
        // A failure here ends the whole search; it does not move on to the next space.
        if (!co_await RequestProceduresData(space->SceneID, space->Id))
            co_return {};
        for (const auto& plan : Stored([](const auto& object) { return object.Plan() != nullptr; })) {
            const auto machines = Stored([&](const auto& object) { return object.id == plan->parentID; });
            // A plan's parent is its machine. Without one the plan is skipped before a request is
            // spent on it.
            if (machines.empty() || !co_await RequestProcedureSceneData(space->SceneID, plan->id, space->Id))
                continue;
            co_return LoadedProcedure{space->SceneID, plan->Plan(), machines.front(), Stored([&](const auto& object) {
                                          return object.parentID == plan->id && object.PlanItem();
                                      }),
                                      Data().SceneData.Assets.Items};
        }
    }
    co_return {};
}

SceneObjectList LoadedProcedure::WithRole(ProcedureItemRole role) const
{
    auto matches = items;
    // Roles are stored as text, hence the comparison with the enum's name. The items must have a
    // PlanItem, which First made sure of.
    std::erase_if(matches, [role](const auto& item) { return item->PlanItem()->role != Engine::EnumName(role); });
    return matches;
}

} // namespace Tillora
