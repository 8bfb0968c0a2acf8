/*
 * Reads the demo's scene objects and assets from JSON into the record types that placement works
 * with. Both kinds of list go through the same Parse template, which turns a parse error into a
 * log entry and an empty list. Assets need a conversion of their own, since the class of their
 * content depends on a neighbouring field. Matrices borrow the arithmetic of TransformMatrixData.
 */
#include "features/ar/manipulation/demo/DemoPlacementData.h"

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "records/placement/TransformMatrixData.h"

namespace Tillora {
namespace {

namespace Json = Engine::Json;

// Copies the numbers and maps the orientation by name, so the two enums need not share values.
TransformMatrixData AsRecord(const DemoTransformMatrixParsedData& matrix)
{
    using enum TransformMatrixData::TransformOrientationEnum;
    const bool byColumns = matrix.orientation == DemoTransformMatrixParsedData::TransformOrientationEnum::ColumnFirst;
    return {matrix.data, byColumns ? column_first : row_first};
}

QString TextOf(const Json::Value& value)
{
    // A value of another type becomes a null string instead of being converted.
    return value.IsString() ? value.ToString() : QString();
}

/// The content's class goes by the asset's type; other types have none.
std::shared_ptr<IAssetContentData> ReadContent(const QString& assetType, const Json::Value& content)
{
    if (assetType == "model") {
        const auto model = std::make_shared<DemoModelAssetContentData>();
        model->model = TextOf(content["modelUrl"]);
        model->thumbnail = TextOf(content["thumbnailUrl"]);
        return model;
    }
    if (assetType == "annotation") {
        const auto note = std::make_shared<DemoAnnotationAssetContentData>();
        note->text = TextOf(content["annotation"]);
        return note;
    }
    // The asset itself is kept, with null content, so readers of the content have to allow for
    // null.
    return nullptr;
}

DemoAssetData AssetDataConverter(const Json::Value& source)
{
    DemoAssetData asset;
    asset.id = source["assetId"].ToString();
    asset.assetType = source["assetType"].ToString();
    asset.content = ReadContent(asset.assetType, source["content"]);
    return asset;
}

template<class List>
List Parse(const QString& text)
{
    // One error anywhere discards the whole list: entries read before it are not returned.
    try {
        return Json::Read<List>(text.toUtf8());
    } catch (const Json::Error& error) {
        Engine::Log::Error("Failed to parse SceneObjectData JSON: {0}", error.what());
        return {};
    }
}

template<class List>
List ParseAsset(const QString& asset)
{
    // Only a null string counts as missing. An empty one that is not null still goes to the
    // parser.
    if (!asset.isNull())
        return Parse<List>(asset);
    Engine::Log::Error("TextAsset is null");
    return {};
}

} // namespace

static void ReadJson(const Json::Reader& reader, DemoAssetData& asset)
{
    reader.ExpectObject();
    // The type has to be known before the content can be read, so the object is copied out whole
    // and then converted, whatever the order of its fields.
    asset = AssetDataConverter(reader.Copy());
}

QMatrix4x4 DemoTransformMatrixParsedData::GetMatrix() const
{
    return AsRecord(*this).GetMatrix();
}

void DemoTransformMatrixParsedData::SetMatrix(const QMatrix4x4& matrix)
{
    // Starts from the present record so that the matrix is written in the orientation already in
    // use; only the numbers are taken back.
    TransformMatrixData record = AsRecord(*this);
    record.SetMatrix(matrix);
    data = std::move(record.data);
}

DemoSceneObjects DemoSceneObjectDataJsonParser::ParseSceneObjectDataFromJson(const QString& text)
{
    return Parse<DemoSceneObjects>(text);
}

DemoSceneObjects DemoSceneObjectDataJsonParser::ParseSceneObjectDataFromTextAsset(const QString& asset)
{
    return ParseAsset<DemoSceneObjects>(asset);
}

DemoAssets DemoSceneObjectDataJsonParser::ParseAssetDataFromJson(const QString& text)
{
    return Parse<DemoAssets>(text);
}

DemoAssets DemoSceneObjectDataJsonParser::ParseAssetDataFromTextAsset(const QString& asset)
{
    return ParseAsset<DemoAssets>(asset);
}

} // namespace Tillora
