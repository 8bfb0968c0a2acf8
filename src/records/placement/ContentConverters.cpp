/*
 * Reads the polymorphic contents of anchors and localization providers from JSON. Each public
 * reader lists its concrete classes, and the shared template compares the object's "__typename"
 * with each class's own name, then reads the object as the class that matches.
 */
#include "engine/json/Json.h"
#include "records/placement/AnchorData.h"
#include "records/placement/LocalizationProvider.h"

namespace Tillora {

using namespace Engine;

namespace {

template<class Content, class Interface>
bool ReadIfNamed(const QString& typeName, const Json::Reader& reader, std::shared_ptr<Interface>& target)
{
    // A temporary object is asked for its name, so each content class must be
    // default-constructible.
    if (typeName != Content().__typename())
        return false;
    // Reading through a pointer to the concrete class keeps this call from coming back to the
    // interface's own ReadJson.
    target = Json::Read<std::shared_ptr<Content>>(reader);
    return true;
}

// Callers name the Contents; Interface is deduced from target.
template<class... Contents, class Interface>
void ReadContent(const Json::Reader& reader, const QString& interfaceName, std::shared_ptr<Interface>& target)
{
    const auto member = reader.Member("__typename");
    const QString typeName = member ? member->String() : QString();
    if (typeName.isEmpty())
        reader.Fail("Missing '__typename' property in " + interfaceName + " object.");
    // The fold stops at the first match: "GPSLocation" fails against AnchorsGroup, then matches
    // GPSLocation. A new content class must be added to its reader's list below, or its name is
    // reported as unknown.
    if (!(ReadIfNamed<Contents>(typeName, reader, target) || ...))
        reader.Fail("Unknown type '" + typeName + "' for " + interfaceName + ".");
}

} // namespace

void ReadJson(const Json::Reader& reader, std::shared_ptr<IAnchorContent>& content)
{
    ReadContent<ImageAnchor, CloudAnchor>(reader, "IAnchorContent", content);
}

void ReadJson(const Json::Reader& reader, std::shared_ptr<ILocalizationProviderContent>& content)
{
    ReadContent<AnchorsGroup, GPSLocation>(reader, "ILocalizationProviderContent", content);
}

// Throws for a null content too, as the arguments are not looked at.
void WriteJson(Json::Writer, const std::shared_ptr<IAnchorContent>&)
{
    throw std::logic_error("Writing an anchor's content is not implemented.");
}

void WriteJson(Json::Writer, const std::shared_ptr<ILocalizationProviderContent>&)
{
    throw std::logic_error("Writing a localization provider's content is not implemented.");
}

} // namespace Tillora
