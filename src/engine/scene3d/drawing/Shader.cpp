#include "engine/scene3d/drawing/Shader.h"

namespace Engine {
namespace {

std::map<QString, Shader> BuiltInShaders()
{
    const MaterialValues unlit{{"_BaseColor", QColor(Qt::white)},
                               {"_BaseMap", QImage()},
                               {"_BaseMap_ST", QVector4D(1, 1, 0, 0)},
                               {"_Cutoff", 0.0F}};
    MaterialValues lit = unlit;
    lit.insert({{"_Smoothness", 0.5F}, {"_Metallic", 0.0F}, {"_EmissionColor", QColor(Qt::black)}});
    return {{"Unlit", {"Unlit", QUrl("qrc:/scene3d/shaders/Unlit.frag"), unlit}},
            {"Lit", {"Lit", QUrl("qrc:/scene3d/shaders/Lit.frag"), lit}}};
}

std::map<QString, Shader>& Registry()
{
    static auto shaders = BuiltInShaders();
    return shaders;
}

} // namespace

const Shader* Shader::Unlit()
{
    return Find(QStringLiteral("Unlit"));
}

const Shader* Shader::Lit()
{
    return Find(QStringLiteral("Lit"));
}

const Shader* Shader::Register(Shader shader)
{
    const QString name = shader.name;
    return &Registry().try_emplace(name, std::move(shader)).first->second;
}

const Shader* Shader::Find(const QString& name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

} // namespace Engine
