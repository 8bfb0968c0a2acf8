#pragma once

namespace Engine {
class Node;
struct Shader;
} // namespace Engine

namespace Tillora::ViewerMaterials {

/// "ModelViewer/Lit"
const Engine::Shader* LitShader();
/// "ModelViewer/GridPlane"
const Engine::Shader* GridShader();

/// Switches the opaque materials below `root` to `shader`, which fades them out between two distances from the camera.
void Convert(const Engine::Node& root, const Engine::Shader* shader, float fadeStart, float fadeEnd);

} // namespace Tillora::ViewerMaterials
