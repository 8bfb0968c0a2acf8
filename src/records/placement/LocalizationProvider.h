#pragma once

#include "engine/json/Value.h"
#include "records/people/User.h"
#include "records/placement/Location.h"
#include "records/placement/TransformMatrixData.h"

namespace Tillora {

enum class ProviderType { anchors_group, gps };
BOOST_DESCRIBE_ENUM(ProviderType, anchors_group, gps)

struct ILocalizationProviderContent {
    virtual ~ILocalizationProviderContent() = default;
    virtual QString __typename() const = 0;
};

/// The printed images that anchor a space. A group is known by its identity: a copy belongs to no provider.
struct AnchorsGroup : ILocalizationProviderContent {
    QString Name;
    std::optional<TransformMatrixData> OriginTransform;

    QString __typename() const override { return QStringLiteral("AnchorsGroup"); }
};
BOOST_DESCRIBE_STRUCT(AnchorsGroup, (), (Name, OriginTransform))

struct GPSLocation : ILocalizationProviderContent {
    std::optional<Tillora::Location> Location;

    QString __typename() const override { return QStringLiteral("GPSLocation"); }
};
BOOST_DESCRIBE_STRUCT(GPSLocation, (), (Location))

/// Chooses the content's class by its "__typename". Contents are never sent, so writing one throws.
void ReadJson(const Engine::Json::Reader& reader, std::shared_ptr<ILocalizationProviderContent>& content);
void WriteJson(Engine::Json::Writer writer, const std::shared_ptr<ILocalizationProviderContent>& content);

/// A space or a location of the organization.
struct LocalizationProvider {
    QString Id;
    Tillora::ProviderType ProviderType = Tillora::ProviderType::anchors_group;
    std::optional<User> Creator;
    QString SceneID; ///< The facility that it belongs to.
    Engine::Json::Dictionary<Engine::Json::Value> Metadata;
    QString MetadataSchemaDefinitionName;
    std::shared_ptr<ILocalizationProviderContent> Content;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;

    /// The content, if it is an anchor group.
    std::shared_ptr<AnchorsGroup> Group() const { return std::dynamic_pointer_cast<AnchorsGroup>(Content); }
};
BOOST_DESCRIBE_STRUCT(LocalizationProvider, (),
                      (Id, ProviderType, Creator, SceneID, Metadata, MetadataSchemaDefinitionName, Content, CreatedAt,
                       UpdatedAt))

namespace ProviderSchemaNames {

inline constexpr QLatin1String FacilitySpace("Facility Space");
inline constexpr QLatin1String ProjectSpace("Project Space");
inline constexpr QLatin1String Default("default");

inline bool IsSpaceSchema(const QString& schemaName)
{
    return schemaName == FacilitySpace || schemaName == ProjectSpace;
}

} // namespace ProviderSchemaNames

} // namespace Tillora
