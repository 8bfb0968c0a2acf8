/*
 * Derives display texts and simple facts from a device's record, without changing it. Device types
 * and measurement names pass through `FormatType`, while attribute names have rules of their own.
 * What counts as a sensor reading is decided in one place, on which both the primary attribute and
 * the count rely.
 */
#include "records/devices/DeviceData.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace Tillora {

namespace {

QString Capitalized(const QString& word)
{
    // Leaves the rest of the word as it is, so "CO2" survives; callers that want it lowered do
    // that first. An empty word stays empty.
    return word.left(1).toUpper() + word.mid(1);
}

bool IsVersionMark(const QString& word)
{
    // Matches "v2" and "v10" but not "v100" or "V2". The `startsWith` test also keeps `back` from
    // being called on an empty word.
    return word.size() <= 3 && word.startsWith('v') && word.back().isDigit();
}

} // namespace

QString DeviceMetadata::GetDisplaySymbol() const
{
    static const QHash<QString, QString> UnitCodeToSymbol{{"CEL", "°C"},  {"FAH", "°F"}, {"MMT", "mm"},   {"P1", "%"},
                                                          {"MTS", "m/s"}, {"HN", "hPa"}, {"D54", "W/m²"}, {"DD", "°"},
                                                          {"LUX", "lx"},  {"KGM", "kg"}, {"MTR", "m"},    {"SEC", "s"}};
    // The device's own symbol wins, then the table, and a code that the table lacks is shown
    // itself.
    return UnitSymbol.isEmpty() ? UnitCodeToSymbol.value(UnitCode, UnitCode) : UnitSymbol;
}

bool DeviceAttribute::IsSensorReading() const
{
    // A missing `IsDynamic` counts as false, so a number without that mark is treated as fixed.
    return Type == u"Number" && Metadata && Metadata->IsDynamic.value_or(false);
}

QString DeviceAttribute::GetDisplayName() const
{
    if (Name.contains('_')) {
        static const QRegularExpression wholeNumber(R"(^\s*[+-]?\d+\s*$)");
        QStringList words;
        for (const QString& part : Name.split('_', Qt::SkipEmptyParts)) {
            // Parts that are whole numbers are dropped: "soil_moisture_2" becomes "Soil Moisture",
            // while "co2_level" becomes "Co2 Level".
            if (!part.contains(wholeNumber))
                words.append(Capitalized(part.toLower()));
        }
        return words.join(' ');
    }
    // Breaks before a capital that follows something other than a capital: "airCO2" becomes "air
    // CO2". The look-behind needs a preceding character, so no space is put in front of the name.
    static const QRegularExpression wordStart(R"((?<=\P{Lu})(\p{Lu}))");
    return QString(Name).replace(wordStart, R"( \1)");
}

bool DeviceData::HasPosition() const
{
    if (SceneObjects.empty())
        return false;
    const auto& transform = SceneObjects.front()->transform;
    // Looks at the first scene object alone; a transform without exactly 16 numbers counts as no
    // position.
    return transform && transform->data.size() == 16;
}

QString DeviceData::DisplayName() const
{
    return Name.isEmpty() ? FormatType(Type) : Name;
}

QString DeviceData::MeasurementCategory() const
{
    // Strips the quotes around the value's text, which would otherwise keep the first letter from
    // being capitalized.
    static const QRegularExpression outerQuotes(R"(^"+|"+$)");
    const auto found = std::ranges::find(Attributes, QString("measurement"), &DeviceAttribute::Name);
    return found == Attributes.end() ? QString() : FormatType(found->Value.ToString().remove(outerQuotes));
}

std::optional<DeviceAttribute> DeviceData::PrimarySensorAttribute() const
{
    // The first reading in the list's order is the primary one, so reordering `Attributes` changes
    // the result.
    const auto found = std::ranges::find_if(Attributes, &DeviceAttribute::IsSensorReading);
    return found == Attributes.end() ? std::nullopt : std::optional(*found);
}

int DeviceData::SensorReadingCount() const
{
    return int(std::ranges::count_if(Attributes, &DeviceAttribute::IsSensorReading));
}

QString DeviceData::FormatType(const QString& raw)
{
    QStringList words;
    for (const QString& word : QString(raw).replace('-', ' ').replace('_', ' ').split(' ', Qt::SkipEmptyParts)) {
        // A version mark is dropped wherever it stands, so a type that is nothing but "v2" gives
        // an empty text.
        if (!IsVersionMark(word))
            words.append(Capitalized(word));
    }
    return words.join(' ');
}

} // namespace Tillora
