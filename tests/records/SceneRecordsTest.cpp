/*
 * Feeds short JSON texts to the reader and checks the typed scene, asset, attachment and building
 * records that come out. The scene object tests go through `Read`, which joins a metadata fragment
 * and a schema name into one object, and the schema name then decides the metadata's type. Where
 * input is bad, the tests separate three outcomes: an exception, a fallback to `DefaultMetadata`,
 * and a record that stays whole with a line in the log. The fixture's `log` tells the reported
 * cases from the silent ones.
 */
#include "engine/json/Json.h"
#include "records/facilities/IfcData.h"
#include "records/scene/AssetData.h"
#include "records/scene/ProcedureMetadata.h"
#include "records/scene/SceneObjectData.h"
#include "records/tasks/StepMediaAttachments.h"
#include "support/RuntimeTest.h"

using namespace Tillora;
namespace Json = Engine::Json;

namespace {

class SceneRecords : public testing::Test {
protected:
    // Both arguments are pasted in as they are, so `metadata` must be one complete JSON value and
    // `schema` must need no escaping. The metadata stands before the schema name, so the type is
    // known only after the value it applies to.
    static SceneObjectData Read(const QByteArray& schema, const QByteArray& metadata)
    {
        const QByteArray text = R"({"metadata":)" + metadata + R"(,"metadataSchemaDefinitionName":")" + schema + "\"}";
        return Json::Read<SceneObjectData>(text);
    }

    // The cast gives null for an empty pointer as well as for another type, so true also means
    // that there is metadata.
    static bool IsDefault(const SceneObjectData& object)
    {
        return dynamic_cast<const DefaultMetadata*>(object.metadata.get());
    }

    Testing::LogCapture log;
};

} // namespace

TEST_F(SceneRecords, MetadataIsTypedByTheSchema)
{
    const auto plan = Read("Procedure Plan", R"({"estimatedTime": {"value": 15}, "ppe": [{"required": true}]})");
    // The JSON number 15 arrives as the text "15".
    EXPECT_EQ(plan.Plan()->estimatedTime.value().value, "15");
    EXPECT_TRUE(plan.Plan()->ppe.at(0).required);
    // The closing quote in the searched text matters: without it the key
    // `metadataSchemaDefinitionName` would match too.
    EXPECT_FALSE(Json::Write(plan).contains("\"metadata\""));

    const auto item = Read("Procedure Plan Item", R"({"animation": {"config": {"type": "SHAKE", "angle": 90}}})");
    const AnimationConfig config = item.PlanItem()->Animation.value().config.value();
    EXPECT_EQ(config.type, AnimationType::Shake);
    // The input names neither a scale nor an axis, so these two lines check what a missing member
    // leaves behind.
    EXPECT_EQ(config.scaleFactor, 1.2f);
    EXPECT_FALSE(config.axis);

    // The schema name is matched with its case, and null metadata gives the default even under a
    // known schema.
    EXPECT_TRUE(IsDefault(Read("procedure plan", "{}")));
    EXPECT_TRUE(IsDefault(Read("Procedure Plan", "null")));
}

TEST_F(SceneRecords, OnlyAnItemSurvivesBadMetadata)
{
    // An item's `area` is an object, so a string there fails the metadata. The logged JSON is
    // compact: the space after the colon is gone.
    EXPECT_TRUE(IsDefault(Read("Procedure Plan Item", R"({"area": "wide"})")));
    EXPECT_TRUE(log.Contains("Raw JSON: {\"area\":\"wide\"}"));

    // A plan with a bad member throws where an item falls back, and an item whose metadata is not
    // an object throws as well.
    EXPECT_THROW(Read("Procedure Plan", R"({"ppe": 1})"), Json::ReadError);
    EXPECT_THROW(Read("Procedure Plan Item", "[]"), Json::ReadError);
}

TEST_F(SceneRecords, AnAnimationOfANewerKindLeavesItsItemWhole)
{
    // The text stops inside `animation`, right after the key `config`. The loop adds a config and
    // the two braces that close the animation and the item.
    const QByteArray item = R"({"title": "Close the valve", "area": {"shape": "circle"}, "animation": {"config": )";
    for (const QByteArray config :
         {R"({"type": "spin"})", R"({"type": 7})", R"({"type": "rotate", "loop": "pingpong"})",
          R"({"type": "translate", "axis": "w"})"}) {
        const auto read = Read("Procedure Plan Item", item + config + "}}").PlanItem();
        ASSERT_TRUE(read) << config.toStdString();
        EXPECT_EQ(read->title, "Close the valve");
        EXPECT_EQ(read->area.value().shape, "circle");
        EXPECT_TRUE(read->Animation.value().config) << config.toStdString();
    }
    EXPECT_TRUE(log.Contains("Unknown kind 'spin' at metadata.animation.config.type"));
    // This line would show that the metadata had been given up as a whole, not just one value in
    // it.
    EXPECT_FALSE(log.Contains("Failed to deserialize"));
    // What is no kind's name at all still fails the item's metadata.
    EXPECT_TRUE(IsDefault(Read("Procedure Plan Item", R"({"animation": {"config": {"type": true}}})")));
}

TEST_F(SceneRecords, AnUnknownEasingFallsBack)
{
    using enum AnimationEasing;
    // Only the first pair is spelled out, as it sets the type for the rest. "Linear" with a
    // capital is not a known name, so it gets the fallback `EaseInOut`, like a number or null.
    for (const auto& [text, easing] : {std::pair(R"("power2.out")", EaseOut),
                                       {R"("none")", Linear},
                                       {R"("Linear")", EaseInOut},
                                       {"0", EaseInOut},
                                       {"null", EaseInOut}})
        EXPECT_EQ(Json::Read<AnimationEasing>(text), easing) << text;
    EXPECT_EQ(Json::Write(EaseIn), R"("easeIn")");
}

TEST_F(SceneRecords, OnlyAModelAssetHasContent)
{
    const auto asset = Json::Read<AssetData>(R"({"id": "a", "assetType": "model",
        "content": {"source": "old.glb", "modelUrl": "new.glb", "thumb": "t.png"}})");
    // With both keys present `modelUrl` wins over `source`. The cast to a reference throws if the
    // content has another type.
    EXPECT_EQ(dynamic_cast<const ModelData&>(*asset.content).modelUrl(), "new.glb");

    EXPECT_FALSE(Json::Read<AssetData>(R"({"assetType": "model", "content": null})").content);
    // This must come before the media asset is read, as that read logs a line. Null content is
    // silent.
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_FALSE(Json::Read<AssetData>(R"({"assetType": "media", "content": {}})").content);
    EXPECT_TRUE(log.Contains("Unknown assetType 'media' in AssetData."));
}

TEST_F(SceneRecords, StepMediaBecomeAttachments)
{
    // Of the three objects only the last has both an asset and content. Its attachment takes the
    // asset's id "a3", not the object's "o3".
    const auto attachments = MediaAssetConverter::ToAttachmentDataList(Json::Read<std::vector<SceneObjectWithAsset>>(
        R"([{"id": "o1"}, {"asset": {"id": "a1"}}, {"id": "o3", "asset": {"id": "a3", "content": {"size": 4}}}])"));
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].Id, "a3");
    EXPECT_EQ(attachments[0].Size, 4);
}

TEST_F(SceneRecords, TheBimTreeIsReadWithEitherSetOfKeys)
{
    // Both spellings must fill the same members, at the root and in nested children alike.
    for (const char* text : {R"({"projectId": "p", "roots": [{"children": [{"ifcGlobalId": "g"}]}]})",
                             R"({"project_id": "p", "roots": [{"children": [{"ifc_global_id": "g"}]}]})"}) {
        const auto tree = Json::Read<IfcBuildingResponse>(text);
        EXPECT_EQ(tree.project_id, "p");
        EXPECT_EQ(tree.roots.at(0).children.at(0).ifc_global_id, "g");
    }
}
