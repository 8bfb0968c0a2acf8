/*
 * Turns an element's JSON properties into a flat list of lines for display. LinesOf writes the
 * identity first and then walks the top-level object once for each section, so the groups come out
 * in section order whatever their order in the JSON. FormatValue picks the text by a value's type
 * and shape, and leaves what has no special form to PlainText. No state is kept between calls: the
 * helpers append to the vector that LinesOf hands them.
 */
#include "features/viewer/bim/BimProperties.h"

#include <boost/json/value.hpp>

namespace Tillora::BimProperties {
namespace {

namespace json = boost::json;
using Lines = std::vector<Line>;

QString Text(json::string_view utf8)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString PlainText(const json::value& value)
{
    if (value.is_string())
        return Text(value.get_string());
    // Strings have returned above and so appear without quotes, null gives an empty text, and the
    // rest is written as compact JSON.
    return value.is_null() ? QString() : Engine::Json::Serialize(value, Engine::Json::Layout::Compact);
}

template<class Range, class Describe>
QString Joined(const Range& range, Describe describe)
{
    QStringList parts;
    for (const auto& item : range)
        parts << describe(item);
    return parts.join(", ");
}

QString FormatRange(const json::object& range)
{
    QStringList parts;
    // The bounds come out in this order whatever the object's own, and an absent one is skipped:
    // {"upper": 5, "lower": 2} gives "min: 2, max: 5".
    for (const auto& [key, label] : {std::pair{"lower", "min: "}, {"upper", "max: "}, {"set", "set: "}}) {
        if (const auto* bound = range.if_contains(key))
            parts << label + PlainText(*bound);
    }
    return parts.join(", ");
}

bool IsInternal(const json::key_value_pair& member)
{
    return member.key().starts_with('_');
}

void AddPropertiesFromObject(const json::object& object, Lines& lines)
{
    for (const auto& member : object) {
        if (IsInternal(member))
            continue;
        // One level of nesting is unfolded, with a line such as "  Outer > Inner" for each inner
        // member. Anything deeper stays within the text of a single value.
        if (const auto* nested = member.value().if_object()) {
            for (const auto& inner : *nested)
                lines.push_back({"  " + Text(member.key()) + " > " + Text(inner.key()), FormatValue(inner.value())});
        } else {
            lines.push_back({Text(member.key()), FormatValue(member.value())});
        }
    }
}

void AddMaterialsContent(const json::object& materials, Lines& lines)
{
    if (const auto* type = materials.if_contains("_type"))
        lines.push_back({"Type", PlainText(*type)});
    if (const auto* name = materials.if_contains("_name"))
        lines.push_back({"Name", PlainText(*name)});
    if (const auto* thickness = materials.if_contains("_totalThickness"))
        lines.push_back({"Total Thickness", FormatValue(*thickness)});

    const auto describe = [](const auto& inner) -> QString {
        return Text(inner.key()) + ": " + FormatValue(inner.value());
    };
    // Each material takes one line. An object's members are joined in it as "key: value, key:
    // value", while the underscore members were read by name above.
    for (const auto& member : materials) {
        if (IsInternal(member))
            continue;
        const auto* nested = member.value().if_object();
        lines.push_back({Text(member.key()), nested ? Joined(*nested, describe) : FormatValue(member.value())});
    }
}

/// In the order in which they are shown.
enum class Section { PropertySet, QuantitySet, Materials, Other };

Section SectionOf(json::string_view key)
{
    if (key.starts_with("Pset_"))
        return Section::PropertySet;
    if (key.starts_with("Qto_"))
        return Section::QuantitySet;
    return key == "Materials" ? Section::Materials : Section::Other;
}

void AddSections(const json::object& properties, Section section, Lines& lines)
{
    for (const auto& member : properties) {
        const auto* content = member.value().if_object();
        // A group that is not an object has no lines to give and is left out, except for
        // materials, which then show their title alone.
        if (SectionOf(member.key()) != section || (!content && section != Section::Materials))
            continue;
        lines.push_back({FormatSectionName(Text(member.key()))});
        if (content)
            (section == Section::Materials ? AddMaterialsContent : AddPropertiesFromObject)(*content, lines);
    }
}

} // namespace

Lines LinesOf(const BimElementDetails& details)
{
    Lines lines{{"Identity"}, {"IFC Global ID", details.IfcGlobalId}, {"IFC Type", details.IfcType}};
    for (auto& line : lines) {
        // The title has no value at all and stays as it is. Only a value that is present but empty
        // becomes a dash.
        if (line.value && line.value->isEmpty())
            line.value = "-";
    }
    if (!details.ParentId.isEmpty())
        lines.push_back({"Parent ID", details.ParentId});

    if (details.Properties.IsObject()) {
        for (const auto section : {Section::PropertySet, Section::QuantitySet, Section::Materials, Section::Other})
            AddSections(details.Properties.Tree().get_object(), section, lines);
    }
    return lines;
}

QString FormatSectionName(const QString& key)
{
    // Without an underscore, indexOf gives -1, so this is 0 and the whole key is kept. For "Pset_"
    // it is 5, which is not below the size, and the key is kept whole as well.
    const qsizetype afterPrefix = key.indexOf('_') + 1;
    const QString name = afterPrefix < key.size() ? key.mid(afterPrefix) : key;

    QString spaced;
    for (const QChar letter : name) {
        // A space goes only before a capital that follows something other than a capital, so runs
        // of capitals stay together: "Pset_WallIFCData" gives "Wall IFCData".
        if (letter.isUpper() && !spaced.isEmpty() && !spaced.back().isUpper())
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

QString FormatValue(const json::value& value)
{
    // Ranges must be picked out before the fallback, which would print them as JSON.
    if (const auto* object = value.if_object(); object && (object->contains("lower") || object->contains("upper")))
        return FormatRange(*object);
    if (value.is_array())
        return Joined(value.get_array(), PlainText);
    // Four significant digits are kept: 0.123456 gives "0.1235". Integers are not doubles in
    // Boost.JSON, so they reach PlainText and keep all their digits.
    if (value.is_double())
        return QString::number(value.get_double(), 'G', 4);
    if (value.is_bool())
        return value.get_bool() ? "Yes" : "No";
    return PlainText(value);
}

} // namespace Tillora::BimProperties
