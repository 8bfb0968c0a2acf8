/*
 * Serves glTF files from a local HTTP server, loads them through GltfAsset and checks the nodes,
 * meshes and materials that result, or the reason given for a refusal. The content is a sign model
 * kept beside the tests, taken as it is, edited as text or passed through an outside encoder, or
 * else a generated row of triangles. The fixture's Load puts the bytes on the server and waits for
 * the asset, and the tests then look below `holder`. ExpectTheSign holds the checks that the plain
 * and the compressed forms of the sign share.
 */
#include "engine/gltf/GltfAsset.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "support/HttpServer.h"
#include "support/Near.h"
#include "support/Paths.h"
#include "support/RuntimeTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

// Tests edit this file by its exact text, so its spacing and the order of its entries matter as
// much as its content.
const QString SignPath = SourcePath("tests/engine/gltf/sign.gltf");

// A file that cannot be opened gives empty bytes, so the failure shows in the caller's checks.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the first occurrence only. A text that is not found fails the test, so a change to the
// sign cannot silently leave a test without its edit.
QByteArray SignWith(const QByteArray& before, const QByteArray& after)
{
    QByteArray text = Read(SignPath);
    const auto at = text.indexOf(before);
    EXPECT_GE(at, 0) << before.toStdString();
    return text.replace(at, before.size(), after);
}

/// The sign after one of the formats' own encoders.
QByteArray Encoded(const QString& program, const QStringList& options)
{
    const QTemporaryDir folder;
    const QString plain = folder.filePath("plain.glb"); // the Draco encoder cannot read pictures in data addresses
    // Quantization is off in this first pass, so that the program under test starts from plain
    // floats and its own options decide the encoding. Names are kept because the nodes are
    // compared by them.
    EXPECT_EQ(QProcess::execute("gltfpack", {"-i", SignPath, "-o", plain, "-kn", "-noq"}), 0);
    EXPECT_EQ(QProcess::execute(program, QStringList{"-i", plain, "-o", folder.filePath("sign.glb")} + options), 0);
    return Read(folder.filePath("sign.glb"));
}

/// A row of `count` triangles, each a mesh of its own with its own positions, and the node of each in the row.
/// `fault` writes into the mesh that it is given.
QByteArray Row(int count, const std::function<void(int, QJsonObject&)>& fault = {})
{
    QByteArray data;
    QJsonArray accessors;
    QJsonArray meshes;
    QJsonArray nodes;
    QJsonArray roots;
    for (int index = 0; index < count; ++index) {
        // The third corner's z is the triangle's index, which lets a test tell from the positions
        // alone which mesh a node was given.
        const std::array<float, 9> corners{0, 0, 0, 1, 0, 0, 0, 1, static_cast<float>(index)};
        // The offset is read before this triangle's 36 bytes are appended, so triangle 2 starts at
        // byte 72.
        accessors.append(QJsonObject{
            {"bufferView", 0}, {"byteOffset", data.size()}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}});
        data.append(reinterpret_cast<const char*>(corners.data()), sizeof corners);
        // The fault has to be written before the primitive goes into the mesh, because the JSON
        // array takes a copy.
        QJsonObject primitive{{"attributes", QJsonObject{{"POSITION", index}}}};
        if (fault)
            fault(index, primitive);
        meshes.append(QJsonObject{{"primitives", QJsonArray{primitive}}});
        nodes.append(QJsonObject{{"mesh", index}, {"name", QString::number(index)}});
        roots.append(index);
    }
    // Built after the loop, since the length and the address both need the complete data.
    const QJsonObject buffer{{"byteLength", data.size()},
                             {"uri", QString("data:application/octet-stream;base64," + data.toBase64())}};
    return QJsonDocument(
               QJsonObject{{"asset", QJsonObject{{"version", "2.0"}}},
                           {"scene", 0},
                           {"scenes", QJsonArray{QJsonObject{{"nodes", roots}}}},
                           {"nodes", nodes},
                           {"meshes", meshes},
                           {"accessors", accessors},
                           {"bufferViews", QJsonArray{QJsonObject{{"buffer", 0}, {"byteLength", data.size()}}}},
                           {"buffers", QJsonArray{buffer}}})
        .toJson(QJsonDocument::Compact);
}

// Each Load makes new nodes and points `holder` and `asset` at them, so a test can load several
// times and look at the latest result only.
class Models : public RuntimeTest {
protected:
    /// Loads below the two scales that the viewer puts above a model.
    bool Load(const QByteArray& content)
    {
        // The query stands in the address so that a test can check that it does not reach the log.
        server.On("/models/sign", {content});
        auto* handedness = Node::Root()->CreateChild<Transform>();
        // Together with the flip of x below, this leaves a point of the file at its own x and y
        // and at the opposite z: the loader negates x itself, and the second scale undoes that.
        handedness->SetLocalScale({1, 1, -1});
        holder = handedness->CreateChild<Transform>();
        holder->SetLocalScale({-1, 1, 1});
        asset = holder->AddComponent<GltfAsset>();
        return Await(asset->Load(server.Url("/models/sign?signature=secret")));
    }

    /// The board's corner (1, 2, 0) is at (6, 4, 2) in the file's world, and the board faces +X there.
    void ExpectTheSign() const
    {
        const auto renderers = ActiveRenderersIn(*holder);
        // A failed assertion leaves this function but not the test that called it.
        ASSERT_EQ(renderers.size(), 1);
        const Renderer& board = *renderers.front();
        // The file's corner (6, 4, 2) becomes (6, 4, -2) here. The board has no thickness along x,
        // is 2 high and 1 wide.
        EXPECT_THAT(board.WorldBounds().Min(), IsAt(6, 2, -3));
        EXPECT_THAT(board.WorldBounds().Max(), IsAt(6, 4, -2));

        const MeshData& mesh = board.GetMesh()->Data();
        // Looks a corner up through the indices, so the check below sees the winding that is
        // drawn.
        const auto corner = [&mesh](int index) { return mesh.positions[mesh.indices[index]]; };
        // Mirroring x turns a triangle's winding round. Unless the loader swaps the corners back,
        // the normal computed from them points against the stored one.
        EXPECT_GT(QVector3D::dotProduct(QVector3D::normal(corner(0), corner(1), corner(2)), mesh.normals[0]), 0.99);
        EXPECT_GT(board.GetTransform()->TransformVector(mesh.normals[0]).normalized().x(), 0.99);

        ASSERT_EQ(board.Materials().size(), 2);
        const Material& painted = *board.Materials()[0];
        const Material& glass = *board.Materials()[1];
        EXPECT_EQ(painted.MainTexture().pixelColor(1, 0), QColor(Qt::green));
        EXPECT_FALSE(painted.IsTransparent());
        EXPECT_EQ(glass.Color().rgba(), qRgba(128, 0, 255, 128));
        EXPECT_TRUE(glass.IsTransparent() && glass.IsDoubleSided());

        // World z runs from -3 to -2 across the board, so u has to run from 0 to 1. The material's
        // scale is multiplied in because an encoder may store the coordinates in another range and
        // leave the scale to the texture's transform.
        for (const quint32 index : board.GetMesh()->PartIndices(0)) {
            const float u = mesh.uvs[index].x() * painted.Get<QVector4D>("_BaseMap_ST").x();
            EXPECT_NEAR(u, board.GetTransform()->TransformPoint(mesh.positions[index]).z() + 3, 0.01);
        }
    }

    HttpServer server;
    Ref<Transform> holder;
    Ref<GltfAsset> asset;
};

TEST_F(Models, NodesKeepTheirOrderNamesAndPlaces)
{
    ASSERT_TRUE(Load(Read(SignPath)));
    QStringList names;
    // The order expected is parent before child. The second name has a leading digit, a dollar
    // sign, a space and a letter beyond ASCII, all of which must come through unchanged.
    holder->FirstChild()->Visit([&names](const Node& node) { names << node.Name(); });
    EXPECT_EQ(names, (QStringList{"Yard", "0Site$ ü", "Mirror", "Sign"}));
    ExpectTheSign();

    // The file's (1, 1, 1) in the mirror's space is its (0, 3, -2).
    EXPECT_THAT(holder->FirstChild()->FirstChild()->FirstChild()->TransformPoint({-1, 1, 1}), IsAt(0, 3, 2));
}

TEST_F(Models, CompressedFilesGiveTheSameModel)
{
    const std::tuple<QString, QStringList, QByteArray> encodings[] = {
        {"gltfpack", {"-kn"}, "KHR_mesh_quantization"},
        {"gltfpack", {"-kn", "-cc"}, "EXT_meshopt_compression"},
        {"draco_transcoder", {"-qp", "16"}, "KHR_draco_mesh_compression"},
    };
    for (const auto& [program, options, extension] : encodings) {
        SCOPED_TRACE(extension.toStdString());
        const QByteArray file = Encoded(program, options);
        // Without this an encoder that left its extension out would let the test pass on an
        // uncompressed file.
        ASSERT_TRUE(file.contains(extension));
        ASSERT_TRUE(Load(file)) << asset->LoadError().toStdString();
        ExpectTheSign();

        // A binary glTF file states its whole length in its header, so nine missing bytes are
        // noticed and named as such.
        EXPECT_FALSE(Load(file.chopped(9)));
        EXPECT_EQ(asset->LoadError(), "the file is cut off");
    }
}

TEST_F(Models, OtherFilesAreFetchedBesideItAndOnlyBuffersAreRequired)
{
    // The buffer's address becomes a relative one, and its base64 text moves to an unused key.
    // That keeps the JSON valid and the data at hand for the server further down.
    QByteArray text =
        SignWith(R"("uri": "data:application/octet-stream;base64,)", R"("uri": "parts/sign.bin", "was": ")");
    text.replace(R"("uri": "data:image)", R"("uri": "gone.png", "was": ")");
    // Nothing is served under parts/ yet, so the buffer is answered with 404 and the load fails.
    EXPECT_FALSE(Load(text));
    EXPECT_THAT(asset->LoadError().toStdString(), HasSubstr("404"));
    EXPECT_FALSE(log.Contains("secret"));

    // The relative address resolves beside /models/sign. The base64 decoder skips the quotes and
    // brackets around the text, but the buffer's data must remain the last string value in the
    // sign for this search to find it.
    server.On("/models/parts/sign.bin", {QByteArray::fromBase64(text.mid(text.lastIndexOf(": \"")))});
    ASSERT_TRUE(Load(text));
    // The picture is still missing, yet that costs only the texture and a line in the log.
    EXPECT_TRUE(log.Contains("a texture cannot be read"));
    EXPECT_THAT(RendererBoundsOf(*holder)->Max(), IsAt(6, 4, -2));
}

TEST_F(Models, ABasisTextureLeavesThePlainColour)
{
    // The texture is left with no source but the extension's, so there is no ordinary picture to
    // fall back on.
    ASSERT_TRUE(Load(SignWith(R"({"source": 0})", R"({"extensions": {"KHR_texture_basisu": {"source": 0}}})")));
    EXPECT_TRUE(holder->GetComponentInChildren<Renderer>()->Materials()[0]->MainTexture().isNull());
    EXPECT_TRUE(log.Contains("Basis Universal"));
}

// The sparse values start at byte 48, past four positions of 12 bytes each, which is where the
// normals begin.
TEST_F(Models, StripsAndSparseAccessorsAreRead)
{
    // Vertices 0 and 1 take the first two normals as their positions.
    QByteArray text =
        SignWith(R"("min": [0, 0, 0])", R"("sparse": {"count": 2, "indices": {"bufferView": 2, "componentType": 5123},
        "values": {"bufferView": 0, "byteOffset": 48}})");
    ASSERT_TRUE(Load(text.replace(R"("indices": 4)", R"("mode": 5)")));
    const auto& mesh = holder->GetComponentInChildren<Renderer>()->GetMesh();
    EXPECT_THAT(mesh->Data().positions[1], IsAt(0, 0, 1));
    // The strip's four vertices are 3 to 6 in the mesh. glTF reads them as (3, 4, 5) and (4, 6,
    // 5), and swapping the last two corners for the mirrored x gives (3, 5, 4) and (4, 5, 6).
    EXPECT_THAT(std::vector(mesh->PartIndices(1).begin(), mesh->PartIndices(1).end()),
                testing::ElementsAre(3, 5, 4, 4, 5, 6));
}

TEST_F(Models, AMeshIsMadeToItsSizeAndAPartWithoutNormalsShadesTheWholeFlat)
{
    ASSERT_TRUE(Load(SignWith(R"({"POSITION": 0, "NORMAL": 1}, "indices": 4)", R"({"POSITION": 0}, "indices": 4)")));
    const MeshData& mesh = holder->GetComponentInChildren<Renderer>()->GetMesh()->Data();
    // The other part still has normals, but a mesh keeps them for all its vertices or for none.
    EXPECT_TRUE(mesh.normals.empty());
    // The second part has no texture coordinates and is filled up with zeros, so that both arrays
    // share one index.
    EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    EXPECT_EQ(mesh.positions.capacity(), mesh.positions.size());
    EXPECT_EQ(mesh.uvs.capacity(), mesh.uvs.size());
    EXPECT_EQ(mesh.indices.capacity(), mesh.indices.size());
    EXPECT_EQ(mesh.uvs.back(), QVector2D());
}

TEST_F(Models, ManyMeshesAreDecodedTogetherAndKeepTheirOrderAndTheFirstFault)
{
    constexpr int Count = 3000;
    ASSERT_TRUE(Load(Row(Count)));
    const auto& row = holder->FirstChild()->Children();
    ASSERT_EQ(row.size(), Count);
    for (int index = 0; index < Count; ++index) {
        const auto& mesh = row[index]->GetComponent<Renderer>()->GetMesh()->Data();
        ASSERT_EQ(mesh.positions.size(), 3);
        ASSERT_EQ(mesh.positions[2].z(), index) << "the mesh of node " << index;
    }

    // Each fault would fail the load on its own.
    ASSERT_FALSE(Load(Row(Count, [](int index, QJsonObject& primitive) {
        // Mesh 2100 names a missing material, and 2200, 2300 and so on up to 2900 have bad
        // indices. The messages differ, so the error shows whether the lowest mesh won, whichever
        // was decoded first.
        if (index == 2100)
            primitive["material"] = 7;
        else if (index > 2100 && index % 100 == 0)
            primitive["indices"] = 9999;
    })));
    EXPECT_EQ(asset->LoadError(), "there is no entry 7 in \"materials\"");
}

TEST_F(Models, ShadersRegisteredDuringADecodeLeaveItsMaterialsWhole)
{
    // Each triangle has a material of its own, so that the worker looks the shader up all through the decode.
    constexpr int Count = 2000;
    QJsonObject model = QJsonDocument::fromJson(Row(Count, [](int index, QJsonObject& primitive) {
                            primitive["material"] = index;
                        })).object();
    QJsonArray materials;
    for (int index = 0; index < Count; ++index)
        materials.append(QJsonObject{{"pbrMetallicRoughness", QJsonObject{{"roughnessFactor", index % 2}}}});
    model["materials"] = materials;
    server.On("/models/row", {QJsonDocument(model).toJson(QJsonDocument::Compact)});

    // The viewer registers its shaders the first time each is used, which may be while a model is decoded.
    auto* loader = Node::Root()->CreateChild<Transform>()->AddComponent<GltfAsset>();
    // Not awaited through the fixture's Load, because this thread has to go on registering shaders
    // while the decode runs.
    const auto load = loader->Load(server.Url("/models/row"));
    int registered = 0;
    ASSERT_TRUE(WaitUntil([&] {
        // Each check of the condition registers one more shader under a new name, so the registry
        // keeps growing until the load is done.
        Shader::Register({.name = QStringLiteral("Registered during a decode %1").arg(++registered)});
        return load.IsDone();
    }));
    ASSERT_TRUE(load.Result()) << loader->LoadError().toStdString();
    const auto renderers = ActiveRenderersIn(*loader->GetNode());
    ASSERT_EQ(renderers.size(), Count);
    for (const auto* renderer : renderers)
        ASSERT_EQ(renderer->Materials().at(0)->GetShader(), Shader::Lit());
}

TEST_F(Models, AMalformedFileIsRefusedWithItsReason)
{
    // Each row holds a text of the sign, what replaces it and a part of the expected message. With
    // a count of 3, for instance, an index of 3 no longer has a vertex, and 2000000000 elements
    // without a buffer view would demand far more memory than the file has bytes. The replacements
    // that end in an open "was" string keep the JSON valid. An address off the web fails the load
    // even for a picture, unlike one that is merely missing.
    const std::array<const char*, 3> faults[] = {
        {"{", "<html>", "no glTF file"},
        {R"("2.0")", R"("1.0")", "no glTF 2 file"},
        {R"("scene": 0)", R"("extensionsRequired": ["X_unknown"])", "needs the extension X_unknown"},
        {R"("scene": 0)", R"("scene": 1)", "no entry 1 in \"scenes\""},
        {R"("mesh": 0)", R"("mesh": 1)", "no entry 1 in \"meshes\""},
        {R"("mesh": 0)", R"("children": [0])", "do not form a tree"},
        {"[2, 1]", "[2, 2]", "do not form a tree"},
        {"[2, 1]", "[2, 3]", "no entry 3 in \"nodes\""},
        {"[1, 2, 3]", "[1, 2, 1e300]", "\"translation\" is missing or out of range"},
        {R"("material": 1)", R"("material": 2)", "no entry 2 in \"materials\""},
        {R"("NORMAL": 1)", R"("NORMAL": 9)", "no entry 9 in \"accessors\""},
        {R"("count": 4)", R"("count": 3)", "an index is out of range"},
        {R"("count": 4)", R"("count": 9)", "beyond its buffer view"},
        {R"("count": 4)", R"("count": -1)", "\"count\" is missing or out of range"},
        {R"("bufferView": 0, "componentType": 5126, "count": 4)", R"("componentType": 5126, "count": 2000000000)",
         "claims more data"},
        {R"("byteLength": 12)", R"("byteLength": 13)", "beyond its buffer"},
        {"data:application", R"(file:///etc/passwd", "was": ")", "not on the web"},
        {"data:image", R"(qrc:/scene3d/shaders/Lit.frag", "was": ")", "not on the web"},
    };
    for (const auto& [before, after, reason] : faults) {
        EXPECT_FALSE(Load(SignWith(before, after))) << after;
        EXPECT_THAT(asset->LoadError().toStdString(), HasSubstr(reason));
        // A refused file must leave no half-built nodes behind.
        EXPECT_TRUE(holder->Children().empty());
    }
    // The file itself is sound, so it is the local address that is refused.
    EXPECT_FALSE(Await(asset->Load(QUrl::fromLocalFile(SignPath).toString())));
}

} // namespace
