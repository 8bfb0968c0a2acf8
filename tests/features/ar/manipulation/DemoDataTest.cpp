/*
 * Feeds hand-written JSON to the two demo data parsers and checks what they make of complete,
 * partial and unreadable input. Damage inside an entry costs only the damaged value, while text
 * that cannot be used as a whole gives an empty list and a log line.
 */
#include "features/ar/manipulation/demo/DemoPlacementData.h"
#include "support/RuntimeTest.h"

namespace Tillora {
namespace {

using namespace DemoSceneObjectDataJsonParser;
using PlacementDemoData = Testing::RuntimeTest;

TEST_F(PlacementDemoData, MatricesAreReadAndWrittenInTheirOwnOrder)
{
    const auto objects = ParseSceneObjectDataFromJson(R"([
        {"id": "a", "assetID": "pump", "locked": true,
         "transformMatrix": {"orientation": 0, "data": [1,0,0,7, 0,1,0,0, 0,0,1,0, 0,0,0,1]}},
        {"transformMatrix": {"orientation": "ColumnFirst", "data": [1,0,0,7, 0,1,0,0, 0,0,1,0, 0,0,0,1]}},
        {"transformMatrix": {"data": [1,0,0,7, 0,1,0,0, 0,0,1,0, 0,0,0]}}])");
    ASSERT_EQ(objects.size(), 3U);
    EXPECT_EQ(objects[0]->assetID, "pump");
    // The same sixteen numbers are read row by row here, which puts the 7 at row 0, column 3. Read
    // by columns, as in the second object, it lands at row 3, column 0.
    EXPECT_EQ(objects[0]->GetTransformMatrix()(0, 3), 7);
    EXPECT_EQ(objects[1]->GetTransformMatrix(), objects[0]->GetTransformMatrix().transposed());
    EXPECT_TRUE(objects[2]->GetTransformMatrix().isIdentity());
    EXPECT_TRUE(log.Contains("Expected 16 elements, got 15."));

    objects[1]->SetTransformMatrix(objects[0]->GetTransformMatrix());
    // Writing keeps the object's own column order: row 0, column 3 goes to index 3 * 4 + 0 = 12.
    EXPECT_EQ(objects[1]->transformMatrix.data[12], 7);
}

TEST_F(PlacementDemoData, ContentGoesByTypeAndToleratesGaps)
{
    const auto assets = ParseAssetDataFromJson(R"([
        {"assetId": "m", "assetType": "model", "content": {"modelUrl": 5, "thumbnailUrl": "t.png"}}, null,
        {"assetId": "n", "assetType": "annotation"}, {"assetType": "video", "content": {}}])");
    // The null entry is skipped, which leaves three of four. An unknown type keeps its asset but
    // gets no content.
    ASSERT_EQ(assets.size(), 3U);
    const auto& model = dynamic_cast<const IModelAssetContentData&>(*assets[0]->content);
    EXPECT_EQ(assets[0]->assetId(), "m");
    EXPECT_EQ(model.modelUrl(), "");
    EXPECT_EQ(model.thumbnailUrl(), "t.png");
    EXPECT_EQ(dynamic_cast<const IAnnotationAssetContentData&>(*assets[1]->content).annotation(), "");
    EXPECT_FALSE(assets[2]->content);
}

TEST_F(PlacementDemoData, WhatCannotBeReadGivesNothing)
{
    for (const char* text : {"", "[{", "{}", "[3]"}) {
        EXPECT_TRUE(ParseSceneObjectDataFromJson(text).empty()) << text;
        EXPECT_TRUE(ParseAssetDataFromJson(text).empty()) << text;
    }
    // Four texts through two parsers make eight lines, so both parsers log under the same wording.
    EXPECT_EQ(log.Lines().filter("Failed to parse SceneObjectData JSON: ").size(), 8);
}

} // namespace
} // namespace Tillora
