#pragma once

#include "records/people/User.h"
#include "records/placement/TransformMatrixData.h"
#include "records/scene/PlacementContract.h"

namespace Tillora {

struct ISceneObjectMetadata;
struct ProcedurePlanMetadata;
struct ProcedurePlanItemMetadata;

/// What a scene object stands for outside the scene, such as a device.
struct ExternalReferenceData {
    QString sourceType;
    QString sourceID;
};
BOOST_DESCRIBE_STRUCT(ExternalReferenceData, (), (sourceType, sourceID))

/// Anything that the backend places in a space: a sensor's position, a finding, a node of a procedure.
struct SceneObjectData : ISceneObjectData {
    QString metadataSchemaDefinitionName;
    int childrenCount = 0;
    int depthLevel = 0;
    int depthLevelOrder = 0;
    QString localizationProviderID;
    QString parentID;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    std::optional<User> creator;
    std::optional<TransformMatrixData> transform;
    std::optional<ExternalReferenceData> externalReference;
    std::shared_ptr<ISceneObjectMetadata> metadata; ///< Typed by the schema's name on reading; never written.

    QMatrix4x4 GetTransformMatrix() const override;
    void SetTransformMatrix(const QMatrix4x4& matrix) override;

    /// The metadata, if it is of that kind.
    std::shared_ptr<ProcedurePlanMetadata> Plan() const;
    std::shared_ptr<ProcedurePlanItemMetadata> PlanItem() const;

    void AfterRead(const Engine::Json::Reader& source);
};
BOOST_DESCRIBE_STRUCT(SceneObjectData, (),
                      (id, metadataSchemaDefinitionName, childrenCount, depthLevel, depthLevelOrder,
                       localizationProviderID, parentID, assetID, locked, createdAt, updatedAt, creator, transform,
                       externalReference))

using SceneObjectList = std::vector<std::shared_ptr<SceneObjectData>>;

} // namespace Tillora
