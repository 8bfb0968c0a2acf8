/*
 * Covers how building data reaches the viewer: matching an IFC tree to scene objects, turning its
 * JSON properties into lines of text, and choosing which models to show. The mapper leaves its
 * data on the objects it matches, and lookups by global id read it from there. Formatting works on
 * JSON values alone and needs no scene. The provider reads the shared Data() once and then answers
 * from its cache.
 */
#include "features/viewer/ViewerTest.h"

#include "features/viewer/bim/BimProperties.h"
#include "features/viewer/bim/IfcModelMapper.h"
#include "features/viewer/facility/TilloraModelViewerDataProvider.h"

using namespace Tillora;
using Engine::Json::Value;

namespace {

using Bim = ViewerTest;

TEST_F(Bim, MapsByGlobalIdWithEitherSpellingOfTheKeys)
{
    // The root shares an id with the tree but must keep its name, since the mapping covers what
    // lies below it.
    root->SetName("a");
    auto* hidden = Box(root, "a");
    // Inactive objects have to be found as well, or a hidden element would have no data when shown
    // again.
    hidden->SetActive(false);
    auto* untyped = Box(root, "b");
    // Ids are case-sensitive, so "A" gets no data from "a".
    auto* other = Box(root, "A");
    const auto building = IfcModelMapper::Parse(R"({"roots": [
        {"id": "1", "ifcGlobalId": "a", "ifcType": "IfcSlab", "children": [
            {"id": "2", "ifc_global_id": "a", "ifc_type": "IfcWallStandardCase", "children": null},
            {"id": "3", "ifcGlobalId": "b"}]}]})",
                                                {});

    // Two objects are matched by three entries. Entries 1 and 2 share the id "a", and the deeper
    // one wins, which gives the name WallStandardCase without its "Ifc" and the id "2".
    EXPECT_EQ(IfcModelMapper::Map(root, building.value()), 2);
    EXPECT_EQ(hidden->Name(), "WallStandardCase");
    EXPECT_EQ(IfcModelMapper::FindByGlobalId(root, "a")->Id, "2");
    EXPECT_EQ(untyped->Name(), "b");
    EXPECT_FALSE(other->GetComponent<IfcElementData>());
    EXPECT_EQ(root->Name(), "a");
    EXPECT_FALSE(IfcModelMapper::Parse("{", "Bad tree: "));
}

TEST_F(Bim, FormatsValues)
{
    // Fractions keep four significant digits, so 12345.6 turns to an exponent while a long whole
    // number is kept in full. A set value is written as a range when it has both bounds; alone,
    // the object stays plain JSON.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"true", "Yes"},
        {"null", ""},
        {"123456789012", "123456789012"},
        {"0.123456", "0.1235"},
        {"2.50", "2.5"},
        {"12345.6", "1.235E+04"},
        {"0.0001", "0.0001"},
        {"0.00001234", "1.234E-05"},
        {R"(["a", 1.5, 2])", "a, 1.5, 2"},
        {R"({"set": 3, "upper": 5, "lower": 2})", "min: 2, max: 5, set: 3"},
        {R"({"set": 3})", R"({"set":3})"}};
    for (const auto& [json, text] : cases)
        EXPECT_EQ(BimProperties::FormatValue(Value::Parse(json).Tree()), text);
}

TEST_F(Bim, SortsPropertiesIntoSections)
{
    // A top-level entry that is no object is dropped, as "Note" and "Pset_Broken" are, while an
    // empty object still gets its heading.
    const auto properties = Value::Parse(R"({
        "Custom_Data": {"Owner": "Olivia"}, "Note": "dropped", "Pset_Broken": 1, "IFCData_": {},
        "Materials": {"layers": ["a", "b"], "_name": "Concrete", "Core": {"Depth": 0.2, "Cast": true}, "_totalThickness": 0.25},
        "Qto_WallBaseQuantities": {"Length": 4},
        "Pset_WallCommon": {"_id": 7, "IsExternal": true, "Thermal": {"U": 0.35}}})");

    QStringList shown;
    // A line without a value is a heading and is put in brackets here, which sets it apart from a
    // property with an empty value.
    for (const auto& line :
         BimProperties::LinesOf({.IfcGlobalId = "0a", .IfcType = "IfcWall", .Properties = properties}))
        shown << (line.value ? line.key + '=' + *line.value : '[' + line.key + ']');
    EXPECT_THAT(shown,
                testing::ElementsAre("[Identity]", "IFC Global ID=0a", "IFC Type=IfcWall", "[Wall Common]",
                                     "IsExternal=Yes", "  Thermal > U=0.35", "[Wall Base Quantities]", "Length=4",
                                     "[Materials]", "Name=Concrete", "Total Thickness=0.25", "layers=a, b",
                                     "Core=Depth: 0.2, Cast: Yes", "[Data]", "Owner=Olivia", "[IFCData_]"));
}

TEST_F(Bim, TheProviderFallsBackOnTheScenesModelsAndKeepsItsAnswer)
{
    const auto model = std::make_shared<AssetData>();
    model->content = std::make_shared<ModelData>();
    // The first asset has no content, so it is no model and must not be offered.
    Data().SceneData.Assets.Items = {std::make_shared<AssetData>(), model};

    TilloraModelViewerDataProvider provider;
    EXPECT_THAT(provider.Assets(), testing::ElementsAre(model));
    EXPECT_TRUE(provider.Anchors().empty());

    // Selected after the first answer, so it has no effect until the cache is cleared.
    Data().SelectedModelViewerAsset = std::make_shared<GlbUrlAssetData>("selected", "");
    EXPECT_THAT(provider.Assets(), testing::ElementsAre(model));
    provider.ClearCache();
    EXPECT_THAT(provider.Assets(), testing::ElementsAre(Data().SelectedModelViewerAsset));
}

} // namespace
