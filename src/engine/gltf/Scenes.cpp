/*
 * Decodes the node and scene tables and proves that each scene is a tree of bounded depth and
 * size. DecodeElements needs only the file, but DecodeScenes needs `elements` and `shapes` of the
 * model to be filled in first, because SceneCheck follows the one and measures the meshes of the
 * other. Model::Instantiate recurses over the same indices without checks and relies on this pass.
 */
#include "engine/gltf/Decoding.h"

namespace Engine::Gltf {
namespace {

constexpr std::size_t MostNodes = 2'000'000;
constexpr int DeepestNesting = 256;
/// Each use of a mesh takes its own place in a batch, so a few nodes could ask for any amount of memory.
constexpr std::size_t MostDrawnBytes = std::size_t{3} << 30;

Decomposed PoseOf(const Entry& node)
{
    Decomposed pose;
    if (node.Has("matrix")) {
        // The file stores matrices column by column, while QMatrix4x4 reads its array row by row,
        // hence the transposition. A matrix takes precedence over separate translation, rotation
        // and scale.
        pose = Decompose(QMatrix4x4(node.Numbers<16>("matrix", {}).data()).transposed());
    } else {
        const auto move = node.Numbers<3>("translation", {});
        const auto turn = node.Numbers<4>("rotation", {0, 0, 0, 1});
        const auto scale = node.Numbers<3>("scale", {1, 1, 1});
        // The file puts w last, but QQuaternion takes it first.
        pose = {{move[0], move[1], move[2]},
                QQuaternion(turn[3], turn[0], turn[1], turn[2]).normalized(),
                {scale[0], scale[1], scale[2]}};
    }
    pose.position.setX(-pose.position.x());
    // Mirroring X keeps a turn about X and reverses turns about Y and Z: 90 degrees about Y become
    // -90. Scale is the same in both frames.
    pose.rotation.setVector(pose.rotation.vector() * QVector3D(1, -1, -1));
    // A rotation of all zeros stays null when normalized; it is replaced by no rotation.
    if (pose.rotation.isNull())
        pose.rotation = {};
    return pose;
}

// Without normals, a vertex is counted for each corner instead of each position. A one-part cube
// with 8 positions and 36 indices then counts 48 * 36 + 4 * 36 + 200 = 2072 bytes.
std::size_t DrawnBytes(const Mesh& mesh)
{
    const MeshData& data = mesh.Data();
    return 48 * (data.normals.empty() ? data.indices.size() : data.positions.size()) + 4 * data.indices.size()
        + 200 * data.partEnds.size();
}

/// Makes sure that a scene is a tree, of a size that can be shown.
class SceneCheck {
public:
    SceneCheck(Reader& reader, const Model& model)
        : reader(reader)
        , model(model)
        , lastSeenIn(model.elements.size(), -1)
    {
    }

    void Check(const Model::Scene& checked)
    {
        // A new number for each scene makes the old marks in `lastSeenIn` stale without clearing
        // them. Scenes may thus share nodes with each other.
        ++scene;
        drawnBytes = 0;
        for (const std::size_t root : checked.roots)
            Visit(root, 1);
    }

private:
    void Visit(std::size_t index, int depth)
    {
        // Charged on each visit, since many scenes that list the same nodes would otherwise cost
        // time without limit.
        reader.Spend(sizeof(Model::Element));
        if (index >= model.elements.size())
            Fail("there is no entry {0} in \"nodes\"", index);
        // Meeting a node twice in one scene means a second parent or a cycle; stopping here also
        // ends the recursion for a cycle.
        if (std::exchange(lastSeenIn[index], scene) == scene)
            Fail("its nodes do not form a tree");
        if (depth > DeepestNesting)
            Fail("its nodes are nested too deeply");

        const auto& element = model.elements[index];
        if (element.shape && model.shapes[*element.shape].mesh)
            drawnBytes += DrawnBytes(*model.shapes[*element.shape].mesh);
        if (drawnBytes > MostDrawnBytes)
            Fail("it is too large to be drawn");
        for (const std::size_t child : element.children)
            Visit(child, depth + 1);
    }

    Reader& reader;
    const Model& model;
    std::vector<int> lastSeenIn;
    int scene = -1;
    std::size_t drawnBytes = 0;
};

} // namespace

std::vector<Model::Element> DecodeElements(Reader& reader)
{
    const auto nodes = reader.Root().List("nodes");
    if (nodes.size() > MostNodes)
        Fail("it is too large to be drawn");
    const std::size_t shapes = reader.Root().List("meshes").size();
    std::vector<Model::Element> elements;
    elements.reserve(nodes.size());
    for (const auto& value : nodes) {
        const Entry node(value);
        const auto shape = node.Whole("mesh");
        if (shape && *shape >= shapes)
            Fail("there is no entry {0} in \"meshes\"", *shape);
        const QString name = node.Has("name") ? node.Text("name") : Format("Node-{0}", elements.size());
        // Child indices are stored unchecked; Visit checks those that a scene reaches.
        elements.push_back({name, PoseOf(node), shape, node.Wholes("children")});
    }
    return elements;
}

void DecodeScenes(Reader& reader, Model& model)
{
    SceneCheck check(reader, model);
    for (const auto& value : reader.Root().List("scenes"))
        check.Check(model.scenes.emplace_back(Entry(value).Text("name"), Entry(value).Wholes("nodes")));
    model.defaultScene = reader.Root().Whole("scene");
    if (model.defaultScene && *model.defaultScene >= model.scenes.size())
        Fail("there is no entry {0} in \"scenes\"", *model.defaultScene);
}

} // namespace Engine::Gltf
