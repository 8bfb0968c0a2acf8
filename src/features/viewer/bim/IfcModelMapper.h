#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"
#include "records/facilities/IfcData.h"

namespace Tillora {

/// "Wall" for "IfcWall", and "Unknown" for no type.
QString FormatIfcType(const QString& ifcType);

/// Marks a node of the model as an element of the BIM tree.
class IfcElementData : public Engine::Component3D {
    Q_OBJECT

public:
    QString FriendlyType() const { return FormatIfcType(IfcType); }

    QString Id; ///< The backend's.
    QString IfcGlobalId;
    QString IfcType;
    QString OriginalName;
    int Depth = 0;
    QString DisplayName;
};

/// A model's nodes are named by the IFC global ids of the elements that they stand for.
namespace IfcModelMapper {

/// Marks those nodes below `modelRoot`, renames each after its type, and gives their number.
int Map(const Node* modelRoot, const IfcBuildingResponse& buildingData);

IfcElementData* FindByGlobalId(const Node* modelRoot, const QString& ifcGlobalId);
std::vector<IfcElementData*> FindByType(const Node* modelRoot, const QString& ifcType);

/// Reads a tree that a developer has written out. A failure is logged after `failurePrefix`.
std::optional<IfcBuildingResponse> Parse(const QByteArray& json, const QString& failurePrefix);

} // namespace IfcModelMapper
} // namespace Tillora
