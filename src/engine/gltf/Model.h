#pragma once

#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/drawing/Material.h"

#include <QStringList>

#include <stdexcept>

namespace Engine {
class Node;
class Transform;
} // namespace Engine

namespace Engine::Gltf {

/// Why a file is refused, in words for a log or a user.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The content of a glTF file, checked and in the app's frame: X is mirrored, so the file's point (x, y, z) is at
/// (-x, y, z). Skins, animations, cameras and lights are left out.
struct Model {
    struct Shape {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials; ///< One for each part of the mesh.
    };

    struct Element {
        QString name;
        Decomposed pose;
        std::optional<std::size_t> shape;
        std::vector<std::size_t> children;
    };

    struct Scene {
        QString name;
        std::vector<std::size_t> roots;
    };

    /// Makes a wrapper below `parent`, and below that one transform for each node of the scene, in the file's order
    /// and with its name. All instances share the model's meshes and materials.
    Transform* Instantiate(std::size_t scene, Node* parent) const;

    std::vector<Shape> shapes;
    std::vector<Element> elements;
    std::vector<Scene> scenes;
    std::optional<std::size_t> defaultScene;
    /// What could not be shown.
    QStringList warnings;
};

} // namespace Engine::Gltf
