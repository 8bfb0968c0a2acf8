#pragma once

#include "records/people/User.h"
#include "records/placement/TransformMatrixData.h"

namespace Tillora {

struct IAnchorContent {
    virtual ~IAnchorContent() = default;
    virtual QString __typename() const = 0;
};

struct ImageAnchor : IAnchorContent {
    std::optional<TransformMatrixData> Transform; ///< Relative to its group's origin.
    float SizeInCm = 0;
    bool Registered = false; ///< Its pose has been calibrated.
    QString Source;
    QString Note;

    QString __typename() const override { return QStringLiteral("ImageAnchor"); }
};
BOOST_DESCRIBE_STRUCT(ImageAnchor, (), (Transform, SizeInCm, Registered, Source, Note))

struct CloudAnchor : IAnchorContent {
    QString CloudAnchorID;
    quint64 Expiration = 0;

    QString __typename() const override { return QStringLiteral("CloudAnchor"); }
};
BOOST_DESCRIBE_STRUCT(CloudAnchor, (), (CloudAnchorID, Expiration))

/// Chooses the content's class by its "__typename". Contents are never sent, so writing one throws.
void ReadJson(const Engine::Json::Reader& reader, std::shared_ptr<IAnchorContent>& content);
void WriteJson(Engine::Json::Writer writer, const std::shared_ptr<IAnchorContent>& content);

struct AnchorData {
    QString Id; ///< Also the name under which its image is tracked.
    QString AnchorType;
    QString AnchorsGroupID;
    std::optional<User> Creator;
    std::shared_ptr<IAnchorContent> Content;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;

    /// The content, if this is an image anchor.
    std::shared_ptr<ImageAnchor> Image() const { return std::dynamic_pointer_cast<ImageAnchor>(Content); }
};
BOOST_DESCRIBE_STRUCT(AnchorData, (), (Id, AnchorType, AnchorsGroupID, Creator, Content, CreatedAt, UpdatedAt))

} // namespace Tillora
