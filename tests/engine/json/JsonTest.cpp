/*
 * Reads JSON text into described structs, writes structs back and looks values up in a parsed
 * tree. The sample types list their members through Boost.Describe, and the tests compare the
 * keys, defaults, error paths and exact output that follow from them.
 */
#include "engine/json/Json.h"

#include "support/RuntimeTest.h"

using namespace Engine;

namespace Sample {

// The names cover three cases: a plain one, one with an underscore because the word is a C++
// keyword, which is read as "template", and one that is written as "easeIn".
enum class Kind { first, template_, EaseIn };
BOOST_DESCRIBE_ENUM(Kind, first, template_, EaseIn)

struct Part {
    // The default is not zero, so that a test can tell a missing key from one read as 0.
    quint64 Id = 7;
    QString Name;
    std::vector<Part> Parts;
};
// The macro has to stand in the type's own namespace. Its order is the order in which the keys are
// written.
BOOST_DESCRIBE_STRUCT(Part, (), (Id, Name, Parts))

struct Whole {
    int Count = 0;
    float URLValue = 0;
    bool IsSet = false;
    Sample::Kind Kind = Sample::Kind::first;
    std::optional<QString> ProjectID;
    std::optional<Part> Main;
    Json::Dictionary<QString> Form;
    QString Renamed;

    // This key replaces the one made from the member's name, so "renamed" counts as unknown when
    // read.
    static constexpr Json::Key JsonKeys[] = {{"Renamed", "own-key"}};
};
BOOST_DESCRIBE_STRUCT(Whole, (), (Count, URLValue, IsSet, Kind, ProjectID, Main, Form, Renamed))

} // namespace Sample

using namespace Sample;

TEST(Json, ReadsKeysInAnyCaseAndOrderAndIgnoresTheUnknown)
{
    const auto whole = Json::Read<Whole>(R"({"form": {"z": "1", "a": "2"}, "other": [1], "KIND": "TEMPLATE",
        "main": {"name": "Süd", "parts": [null, {"name": 12.5}]}, "count": 3.0, "own-key": "yes", "renamed": "no"})");

    EXPECT_EQ(whole.Count, 3);
    EXPECT_EQ(whole.Kind, Kind::template_);
    EXPECT_FALSE(whole.ProjectID);
    EXPECT_EQ(whole.Renamed, "yes");
    EXPECT_EQ(whole.Form, (Json::Dictionary<QString>{{"z", "1"}, {"a", "2"}}));
    ASSERT_TRUE(whole.Main);
    EXPECT_EQ(whole.Main->Id, 7u);
    EXPECT_EQ(whole.Main->Name, "Süd");
    // The null in the list is dropped and does not become a default Part.
    ASSERT_EQ(whole.Main->Parts.size(), 1u);
    EXPECT_EQ(whole.Main->Parts[0].Name, "12.5");
    EXPECT_EQ(Json::Read<Whole>(R"({"kind": 2, "main": null, "form": null})").Kind, Kind::EaseIn);
}

TEST(Json, AValueThatDoesNotFitFailsWithItsPath)
{
    // Several numbers lie just past a limit: 2147483648 is one above the largest int,
    // 18446744073709551616 one above the largest quint64, and kind 3 one past the last enumerator.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count": "3"})", "data.count"},
        {R"({"count": null})", "data.count"},
        {R"({"count": 1.5})", "data.count"},
        {R"({"count": 2147483648})", "data.count"},
        {R"({"urlValue": 1e60})", "data.urlValue"},
        {R"({"isSet": 1})", "data.isSet"},
        {R"({"kind": "last"})", "data.kind"},
        {R"({"kind": 3})", "data.kind"},
        {R"({"projectID": {}})", "data.projectID"},
        {R"({"form": {"a": []}})", "data.form.a"},
        {R"({"main": {"parts": {}}})", "data.main.parts"},
        {R"({"main": {"parts": [{}, {"id": -1}]}})", "data.main.parts[1].id"},
        {R"({"main": {"id": 18446744073709551616}})", "data.main.id"},
        {"[]", "data"},
        {"null", "data"},
    };
    for (const auto& [text, path] : cases) {
        try {
            // "data" names the root, and the error's path starts with it.
            Json::Read<Whole>(Json::Value::Parse(text), "data");
            ADD_FAILURE() << text;
        } catch (const Json::ReadError& error) {
            EXPECT_EQ(error.path, path) << text;
        }
    }
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep)
{
    // Each repetition opens an object and an array, 10000 levels in all. The brackets match, so
    // depth is the only reason to refuse it.
    const QByteArray deep = QByteArray(R"({"parts":[)").repeated(5000) + QByteArray("]}").repeated(5000);
    for (const QByteArray& text : {QByteArray(), QByteArray("<html>"), QByteArray("{} {}"), deep})
        EXPECT_THROW(Json::Read<Part>(text), Json::ParseError);
}

TEST(Json, WritesCamelCaseKeysNullsAndShortNumbers)
{
    // 0.1f widened to double would print as 0.10000000149011612, so the writer has to use the
    // float's own shortest form.
    const Whole whole{.URLValue = 0.1f, .Kind = Kind::EaseIn, .Form = {{"AnchorIDs", "a\"\n"}}};
    EXPECT_EQ(Json::Write(whole, Json::Layout::Compact),
              R"({"count":0,"urlValue":0.1,"isSet":false,"kind":"easeIn","projectID":null,"main":null,)"
              R"("form":{"anchorIDs":"a\"\n"},"own-key":""})");
    // Keys given to Object directly keep their case, unlike those of a struct or a Dictionary.
    EXPECT_EQ(
        Json::Object({{"Flag", true}, {"list", std::vector{1.0, 1.7e9}}, {"none", Json::Object()}, {"text", "a"}})
            .Serialize(),
        "{\n  \"Flag\": true,\n  \"list\": [\n    1,\n    1700000000\n  ],\n  \"none\": {},\n  \"text\": \"a\"\n}");
}

TEST(Json, IdsKeepAllTheirBits)
{
    // This is the largest quint64. A double on the way would round it up by one.
    const QByteArray text = R"({"id":18446744073709551615,"name":"","parts":[]})";
    EXPECT_EQ(Json::Write(Json::Read<Part>(text), Json::Layout::Compact), text);
}

TEST(Json, AMemberOfAValueOutlivesTheDocument)
{
    // The parsed document is a temporary that is gone after this statement, so the member must
    // keep its data alive itself.
    const Json::Value member = Json::Value::Parse(R"({"a": {"b": "text"}})")["a"];
    EXPECT_EQ(member["b"].ToString(), "text");
    EXPECT_TRUE(member["missing"]["deeper"].IsNull());
}
