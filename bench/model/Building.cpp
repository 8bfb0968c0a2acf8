/*
 * Makes a building of any size as a GLB file in memory, the same bytes for the same number of
 * elements. Each element appends its box to one shared binary buffer, and the JSON arrays refer to
 * it and to each other by index, so the order of appending is what ties them together. Storey
 * nodes follow all the element nodes and list them as children. At the end the JSON and the buffer
 * are wrapped as the two chunks of the file.
 */
#include "model/Building.h"

#include "engine/scene3d/drawing/Primitives.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace Bench {
namespace {

constexpr int Materials = 12;
constexpr int Side = 40;
// A storey is a full square grid, here 40 by 40, so no two elements of it share a place.
static_assert(Side * Side == ElementsPerStorey);

QJsonArray ToJson(const QVector3D& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

// The four bytes of a number in the machine's own order; GLB wants the lowest byte first, as on
// x86.
QByteArray Word(qsizetype number)
{
    const auto word = static_cast<quint32>(number);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// Views and accessors grow together, one of each per Add, so an accessor and its view have the
// same index.
struct Data {
    // Returns the index of the new accessor. T must be a 32-bit unsigned integer or three packed
    // floats, since 5125 and 5126 tell the reader so. Both are multiples of four bytes, which
    // keeps the offsets aligned.
    template<class T>
    qsizetype Add(const std::vector<T>& values, QJsonObject accessor)
    {
        const auto size = static_cast<qsizetype>(values.size() * sizeof(T));
        accessor["bufferView"] = views.size();
        accessor["count"] = static_cast<qint64>(values.size());
        accessor["type"] = std::is_integral_v<T> ? "SCALAR" : "VEC3";
        accessor["componentType"] = std::is_integral_v<T> ? 5125 : 5126;
        accessors.append(accessor);
        // The offset is read before the bytes are appended: after 24 positions of 12 bytes the
        // next view starts at 288.
        views.append(QJsonObject{{"buffer", 0}, {"byteOffset", bytes.size()}, {"byteLength", size}});
        bytes.append(reinterpret_cast<const char*>(values.data()), size);
        return accessors.size() - 1;
    }

    QByteArray bytes;
    QJsonArray views;
    QJsonArray accessors;
};

QJsonObject Box(Data& data, QRandomGenerator& random)
{
    auto box = Engine::Primitive::MeshOf(Engine::Primitive::Shape::Cube)->Data();
    // Scales each side by 0.2 up to 0.8.
    const auto length = [&random] { return static_cast<float>(0.2 + random.bounded(0.6)); };
    const QVector3D size{length(), length(), length()};
    for (auto& position : box.positions)
        position *= size;
    // glTF demands the bounds of positions. The normals can stay as they are, because stretching a
    // cube along its axes does not turn its faces.
    const auto bounds = Engine::Bounds::Around(box.positions);
    const QJsonObject attributes{
        {"POSITION", data.Add(box.positions, {{"min", ToJson(bounds.Min())}, {"max", ToJson(bounds.Max())}})},
        {"NORMAL", data.Add(box.normals, {})}};
    const QJsonObject primitive{
        {"attributes", attributes}, {"indices", data.Add(box.indices, {})}, {"material", random.bounded(Materials)}};
    return {{"primitives", QJsonArray{primitive}}};
}

QJsonArray Palette()
{
    QJsonArray materials;
    for (int index = 0; index < Materials; ++index) {
        // Hues 30 degrees apart: index 5 gets 150.
        const QColor color = QColor::fromHsv(index * 360 / Materials, 150, 220);
        const QJsonObject surface{{"baseColorFactor", QJsonArray{color.redF(), color.greenF(), color.blueF(), 1}},
                                  {"metallicFactor", 0}};
        materials.append(QJsonObject{{"pbrMetallicRoughness", surface}});
    }
    return materials;
}

} // namespace

QString ElementId(int index)
{
    // 22 characters, as in IFC: the leading 1 and 21 digits in base 36. Index 35 ends in z.
    // Storeys lead with 2, so the two kinds never clash.
    return QStringLiteral("1%1").arg(index, 21, 36, QLatin1Char('0'));
}

QString StoreyId(int storey)
{
    return QStringLiteral("2%1").arg(storey, 21, 36, QLatin1Char('0'));
}

QByteArray GenerateBuilding(int elements)
{
    QRandomGenerator random(1);
    Data data;
    QJsonArray meshes;
    QJsonArray nodes;
    std::vector<QJsonArray> storeys(StoreyCount(elements));
    for (int index = 0; index < elements; ++index) {
        const int storey = index / ElementsPerStorey;
        meshes.append(Box(data, random));
        // Mesh, node and element share one index. Element 1700 is in storey 1700 / 1600 = 1 and
        // stands at x = 20, y = 1, z = 42 % 40 = 2.
        nodes.append(QJsonObject{{"name", ElementId(index)},
                                 {"mesh", index},
                                 {"translation", QJsonArray{index % Side, storey, index / Side % Side}}});
        storeys[storey].append(index);
    }
    QJsonArray roots;
    for (int storey = 0; storey < std::ssize(storeys); ++storey) {
        // The size before appending is the index of the storey's own node.
        roots.append(nodes.size());
        nodes.append(QJsonObject{{"name", StoreyId(storey)}, {"children", storeys[storey]}});
    }

    QByteArray json =
        QJsonDocument(QJsonObject{{"asset", QJsonObject{{"version", "2.0"}}},
                                  {"scene", 0},
                                  {"scenes", QJsonArray{QJsonObject{{"nodes", roots}}}},
                                  {"nodes", nodes},
                                  {"meshes", meshes},
                                  {"materials", Palette()},
                                  {"accessors", data.accessors},
                                  {"bufferViews", data.views},
                                  {"buffers", QJsonArray{QJsonObject{{"byteLength", data.bytes.size()}}}}})
            .toJson(QJsonDocument::Compact);
    // Chunks must end on a multiple of four: 10 bytes get -10 & 3 = 2 spaces, 12 get none.
    json.append(-json.size() & 3, ' ');
    // The length 4 takes in the closing zero of the literal, which is the fourth byte of the chunk
    // type.
    const QByteArray chunks =
        Word(json.size()) + "JSON" + json + Word(data.bytes.size()) + QByteArray("BIN", 4) + data.bytes;
    // The file's length counts its own header of 12 bytes: magic, version and length.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

} // namespace Bench
