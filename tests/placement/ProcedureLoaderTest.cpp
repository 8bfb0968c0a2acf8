/*
 * Loads procedures, their steps and the media of a step from the sandbox backend into the shared
 * scene data. The procedure list comes first and sets the base; a procedure's steps are then
 * merged on top, and the next list that loads successfully drops them again.
 */
#include "placement/procedures/SceneObjectsNetworkingManager.h"
#include "records/scene/ProcedureMetadata.h"
#include "support/BackendTest.h"

namespace Tillora {
namespace {

using namespace SceneObjectsNetworkingManager;
using Testing::Sandbox;

struct ProcedureLoader : Testing::BackendTest {
    // The media cache outlives a single test, so each one starts by emptying it.
    ProcedureLoader() { ClearMediaCache(); }

    static const SceneObjectList& Stored() { return Data().SceneData.SceneObjects.Items; }

    const QString facility = Sandbox::SeedId(3, 1);
    const QString space = Sandbox::SeedId(4, 1);
    const QString procedure = Sandbox::SeedId(7, 2);
};

TEST_F(ProcedureLoader, StepsAreMergedOnceAndGoWithTheNextProcedureList)
{
    int announced = 0;
    Bus().AREvents.OnSceneDataRetrieved.Add(globals.Get(), [&announced] { ++announced; });
    ASSERT_TRUE(Await(RequestProceduresData(facility, space)));
    EXPECT_TRUE(log.Contains("Found procedure: Replace the pump filter"));
    const auto upperLevels = Stored().size();

    ASSERT_TRUE(Await(RequestProcedureSceneData(facility, procedure, space)));
    // This is a copy of the list, while Stored() refers to the live one. Comparing them later
    // compares shared pointers, so it also proves that the records were not replaced by equal
    // ones.
    const auto merged = Stored();
    ASSERT_GT(merged.size(), upperLevels);
    EXPECT_TRUE(merged.back()->PlanItem());
    ASSERT_TRUE(Await(RequestProcedureSceneData(facility, procedure, space)));
    EXPECT_EQ(Stored(), merged);
    EXPECT_EQ(announced, 1);

    // The fault hits one request only: the failed list leaves the merged steps in place, and the
    // next one succeeds and removes them.
    sandbox.AddFault({.operation = "RetrieveSceneData", .status = 500});
    EXPECT_FALSE(Await(RequestProceduresData(facility, space)));
    EXPECT_EQ(Stored(), merged);
    ASSERT_TRUE(Await(RequestProceduresData(facility, space)));
    EXPECT_EQ(Stored().size(), upperLevels);
}

TEST_F(ProcedureLoader, MergingKeepsNewAssetsWhenNoneWereStored)
{
    // An object is stored but no asset, so the merge has to take the fetched assets over an empty
    // list.
    Data().SceneData.SceneObjects.Items = {std::make_shared<SceneObjectData>()};
    RetrieveSceneResponseData fetched;
    fetched.Assets.Items = {std::make_shared<AssetData>()};
    MergeSceneData(fetched);
    EXPECT_EQ(Data().SceneData.Assets.Items, fetched.Assets.Items);
    EXPECT_EQ(Stored().size(), 1);
}

TEST_F(ProcedureLoader, AStepsMediaAreCachedUnlessTheQueryFailed)
{
    ASSERT_TRUE(Await(RequestProcedureSceneData(facility, procedure, space)));
    const QString step = Stored().front()->id;
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .status = 500});
    EXPECT_FALSE(Await(RequestStepMediaData(facility, step)));

    // The failure was not cached, or this call could not return any media.
    EXPECT_FALSE(Await(RequestStepMediaData(facility, step)).value().empty());
    // Done without being awaited, so the answer came from the cache.
    EXPECT_TRUE(RequestStepMediaData(facility, step).IsDone());
    ClearMediaCache();
    EXPECT_FALSE(HasCachedMedia(step));
}

} // namespace
} // namespace Tillora
