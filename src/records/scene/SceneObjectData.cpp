/*
 * Gives a scene object its transform and its typed metadata. AfterRead chooses the metadata's type
 * by the schema's name, which must have been read by then, and Plan and PlanItem hand the result
 * out through a checked cast.
 */
#include "records/scene/SceneObjectData.h"

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {

using namespace Engine;

QMatrix4x4 SceneObjectData::GetTransformMatrix() const
{
    // Without a transform this returns a default one's matrix and stores nothing.
    return transform ? transform->GetMatrix() : TransformMatrixData().GetMatrix();
}

void SceneObjectData::SetTransformMatrix(const QMatrix4x4& matrix)
{
    if (!transform)
        transform.emplace();
    transform->SetMatrix(matrix);
}

std::shared_ptr<ProcedurePlanMetadata> SceneObjectData::Plan() const
{
    // Null for metadata of another kind. The result shares ownership with this object.
    return std::dynamic_pointer_cast<ProcedurePlanMetadata>(metadata);
}

std::shared_ptr<ProcedurePlanItemMetadata> SceneObjectData::PlanItem() const
{
    return std::dynamic_pointer_cast<ProcedurePlanItemMetadata>(metadata);
}

void SceneObjectData::AfterRead(const Json::Reader& source)
{
    // Set first, so that missing metadata, an unknown schema or a failed item still leaves a
    // non-null pointer.
    metadata = std::make_shared<DefaultMetadata>();
    const auto raw = source.Member("metadata");
    if (!raw || raw->IsNull())
        return;
    raw->ExpectObject();

    if (metadataSchemaDefinitionName == u"Procedure Plan") {
        metadata = Json::Read<std::shared_ptr<ProcedurePlanMetadata>>(*raw);
    } else if (metadataSchemaDefinitionName == u"Procedure Plan Item") {
        try {
            // A failed read throws before the assignment, so the default metadata stays and
            // PlanItem() returns null.
            metadata = Json::Read<std::shared_ptr<ProcedurePlanItemMetadata>>(*raw);
        } catch (const Json::ReadError& error) { // one bad step must not cost the whole procedure
            Log::Error("[SceneObjectData] Failed to deserialize ProcedurePlanItemMetadata: {0}\nRaw JSON: {1}",
                       error.what(), raw->Copy().ToString());
        }
    }
}

} // namespace Tillora
