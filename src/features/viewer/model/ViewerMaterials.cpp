/*
 * Supplies the viewer's two shaders and moves a model's opaque materials over to one of them. Each
 * shader is registered on the first request, and later requests return the same pointer, so
 * shaders can be compared by address. `Convert` relies on that to recognise materials it has
 * already switched. It changes materials in place, so renderers that share one change together.
 */
#include "features/viewer/model/ViewerMaterials.h"

#include "engine/runtime/Log.h"
#include "engine/scene3d/drawing/Renderer.h"

#include <unordered_set>

namespace Tillora::ViewerMaterials {
namespace {

using Engine::Material;
using Engine::Shader;

// One sign of transparency is enough. A colour that the material lacks reads as white, and so as
// opaque.
bool IsTransparent(const Material& material)
{
    constexpr int FirstTransparentQueue = 2500;
    // A colour keeps its alpha in 16 bits, in which 0.99 comes out a little less.
    const auto showsThrough = [&](const char* color) {
        return material.Get<QColor>(color, Qt::white).alphaF() < 0.99F - 1e-5F;
    };
    return material.RenderQueue() >= FirstTransparentQueue || material.Get<float>("_Surface") >= 1
        || material.Get<float>("_Mode") >= 2 || showsThrough("_BaseColor") || showsThrough("_Color");
}

} // namespace

const Shader* LitShader()
{
    static const Shader* const shader = [] {
        // A copy, so that the additions do not reach the unlit shader's own properties.
        auto properties = Shader::Unlit()->properties;
        // The fade distances are only defaults, as `Convert` writes its own to each material it
        // switches.
        properties.insert({{"_Smoothness", 0.5F}, {"_Metallic", 0.0F}, {"_FadeStart", 1.5F}, {"_FadeEnd", 0.5F}});
        return Shader::Register(
            {.name = "ModelViewer/Lit", .fragment = QUrl("qrc:/viewer/shaders/Lit.frag"), .properties = properties});
    }();
    return shader;
}

const Shader* GridShader()
{
    static const Shader* const shader = Shader::Register({.name = "ModelViewer/GridPlane",
                                                          .fragment = QUrl("qrc:/viewer/shaders/GridPlane.frag"),
                                                          .properties = {{"_GridColor", QColor(Qt::gray)},
                                                                         {"_SubGridColor", QColor(Qt::darkGray)},
                                                                         {"_AxisXColor", QColor(Qt::red)},
                                                                         {"_AxisZColor", QColor(Qt::blue)},
                                                                         {"_GridSpacing", 1.0F},
                                                                         {"_FadeDistance", 100.0F}},
                                                          .transparent = true});
    return shader;
}

void Convert(const Engine::Node& root, const Shader* shader, float fadeStart, float fadeEnd)
{
    int converted = 0;
    // Holds each transparent material once, so that the count in the log is of materials and not
    // of their uses.
    std::unordered_set<const Material*> skipped;
    for (const auto* renderer : root.GetComponentsInChildren<Engine::Renderer>()) {
        for (const auto& material : renderer->Materials()) {
            // A shared material has the new shader by the time the next renderer brings it up, so
            // three renderers with one material count as one. For the same reason a second call
            // with the same shader leaves the fade distances of converted materials as they were.
            if (!material || material->GetShader() == shader || skipped.contains(material.get()))
                continue;
            // Has to be asked before the switch, while the material still has its own shader and
            // queue.
            if (IsTransparent(*material)) {
                skipped.insert(material.get());
                continue;
            }
            material->SetShader(shader); // keeps the texture, the colour, the smoothness and the metal
            material->Set("_FadeStart", fadeStart);
            material->Set("_FadeEnd", fadeEnd);
            ++converted;
        }
    }
    Engine::Log::Info("[ModelViewer] Converted {0} materials to ModelViewer/Lit, skipped {1} transparent materials.",
                      converted, skipped.size());
}

} // namespace Tillora::ViewerMaterials
