#include "records/scene/AssetData.h"

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"

namespace Tillora {

using namespace Engine;

void AssetData::AfterRead(const Json::Reader& source)
{
    const auto raw = source.Member("content");
    if (!raw || raw->IsNull())
        return;
    raw->ExpectObject();

    // The kind counts only if the document names it before the content.
    const auto type = source.Member("assetType");
    const QString kind = type && type->Index() < raw->Index() ? assetType : QString();
    if (kind == u"model")
        content = Json::Read<std::shared_ptr<ModelData>>(*raw);
    else
        Log::Warning("Unknown assetType '{0}' in AssetData.", kind);
}

} // namespace Tillora
