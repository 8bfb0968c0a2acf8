#include "engine/scene3d/drawing/Shader.h"

#include <mutex>
#include <shared_mutex>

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

/// Models are decoded on workers, which look shaders up while the main thread registers its own. A shader stays where
/// it is once registered, so only the table needs the lock.
struct Shaders {
    std::shared_mutex lock;
    std::map<QString, Shader> byName = BuiltInShaders();
};

Shaders& Registry()
{
    static Shaders shaders;
    return shaders;
}

} // namespace

const Shader* Shader::Unlit()
{
    static const Shader* const unlit = Find(QStringLiteral("Unlit"));
    return unlit;
}

const Shader* Shader::Lit()
{
    static const Shader* const lit = Find(QStringLiteral("Lit"));
    return lit;
}

const Shader* Shader::Register(Shader shader)
{
    auto& shaders = Registry();
    const std::scoped_lock writing(shaders.lock);
    const QString name = shader.name;
    return &shaders.byName.try_emplace(name, std::move(shader)).first->second;
}

const Shader* Shader::Find(const QString& name)
{
    auto& shaders = Registry();
    const std::shared_lock reading(shaders.lock);
    const auto found = shaders.byName.find(name);
    return found == shaders.byName.end() ? nullptr : &found->second;
}

} // namespace Engine
