/*
 * Puts a simulated depth image in front of a cube and checks when, and from what share of hidden
 * points, the checker reports it as occluded. The provider hands out whatever `depth` holds, which
 * is null until the first wall, and the test counts frames in fives because the checker answers on
 * every fifth.
 */
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/xr/ScriptedProvider.h"
#include "features/ar/occlusion/GPUOcclusionChecker.h"
#include "features/ar_procedures/SpaceTest.h"

using namespace Tillora;
using namespace Testing;

namespace {

struct DepthProvider : ScriptedProvider {
    std::shared_ptr<const Engine::XrDepthImage> DepthImage() override { return depth; }

    std::shared_ptr<const Engine::XrDepthImage> depth;
};

using Occlusion = SpaceTest;

} // namespace

TEST_F(Occlusion, TwoHiddenPointsOfEightOccludeOnEveryFifthFrame)
{
    auto* xr = Spawn<Engine::XrManager>();
    xr->createProvider = [] { return std::make_unique<DepthProvider>(); };
    xr->InitializeLoader();
    xr->StartSubsystems();
    // Over the top left quarter of the view.
    const auto putWallAt = [](float metres) {
        Engine::XrManager::Active<DepthProvider>()->depth =
            std::make_shared<Engine::XrDepthImage>(Engine::XrDepthImage{{2, 2}, {metres, 99, 99, 99}});
    };
    auto* cube = Place({0, 0, 5}, "Cube")->AddComponent<Engine::MeshRenderer>();
    cube->SetShape(Engine::Primitive::Shape::Cube);
    auto* checker = Spawn<GPUOcclusionChecker>();
    checker->targetRenderer = cube;
    checker->arCamera = camera;
    checker->occlusionManager = Spawn<Engine::XrOcclusionManager>();
    Frames(5);
    EXPECT_EQ(checker->occlusionText, "") << "there is no depth yet";

    putWallAt(2);
    // The first five frames ended on a check, so after four more the old answer still stands and
    // the fifth brings the new one.
    Frames(4);
    EXPECT_FALSE(checker->IsOccluded());
    Frames();
    EXPECT_TRUE(checker->IsOccluded());
    EXPECT_EQ(checker->occlusionText, "Cube is Occluded. Ratio: 25 %");

    putWallAt(4.52f); // the near points are within the threshold
    // One hidden point of eight is 12.5 %, shown as 13 and too little to count as occluded.
    Frames(5);
    EXPECT_EQ(checker->occlusionText, "Cube is not Occluded. Ratio: 13 %");

    putWallAt(2);
    // Makes the cube occluded again, so that looking away has a state to clear.
    Frames(5);
    eye->LookAt({0, 0, -1});
    Frames(5);
    EXPECT_FALSE(checker->IsOccluded()) << "it is out of view";
}
