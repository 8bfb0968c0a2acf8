/*
 * Builds the transform tree of one scene from a Model by walking its element indices from the
 * roots down; the recursion has no guard of its own and needs the scene to be a tree.
 */
#include "engine/gltf/Model.h"

#include "engine/scene3d/drawing/MeshRenderer.h"

namespace Engine::Gltf {
namespace {

Transform* Build(const Model& model, std::size_t index)
{
    const auto& element = model.elements[index];
    auto* node = new Transform(element.name);
    node->SetLocal(element.pose.position, element.pose.rotation, element.pose.scale);
    // The mesh is null when none of its primitives could be drawn; the node then stays as a plain
    // transform, so that its children keep their place.
    if (const auto* shape = element.shape ? &model.shapes[*element.shape] : nullptr; shape && shape->mesh)
        node->AddComponent<MeshRenderer>(shape->mesh, shape->materials);
    for (const std::size_t child : element.children)
        Build(model, child)->SetParent(node);
    return node;
}

} // namespace

Transform* Model::Instantiate(std::size_t scene, Node* parent) const
{
    const auto& [name, roots] = scenes.at(scene);
    auto* wrapper = new Transform(name.isEmpty() ? QStringLiteral("Scene") : name);
    wrapper->MakeBatchRoot();
    for (const std::size_t root : roots)
        Build(*this, root)->SetParent(wrapper);
    wrapper->SetParent(parent);
    return wrapper;
}

} // namespace Engine::Gltf
