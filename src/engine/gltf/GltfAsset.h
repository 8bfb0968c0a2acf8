#pragma once

#include "engine/gltf/Model.h"
#include "engine/net/Cancellation.h"
#include "engine/runtime/Component.h"

namespace Engine {

namespace Gltf {
/// Downloads a glTF or GLB file with the files that it names, all by http(s), and decodes it on a worker thread.
/// Throws an `Error`, also when the load is called off.
Async<std::shared_ptr<const Model>> Load(QString url, Cancellation cancellation = {});
} // namespace Gltf

/// Loads a model file and puts its scenes below this component's node.
class GltfAsset : public Component {
    Q_OBJECT

public:
    /// Also instantiates the file's default scene, if it names one. A failure is logged, unless the load was called
    /// off.
    Async<bool> Load(QString url, Cancellation cancellation = {});
    /// Why the last load failed.
    const QString& LoadError() const { return error; }

    int SceneCount() const { return model ? static_cast<int>(model->scenes.size()) : 0; }
    bool InstantiateScene(int index);

private:
    std::shared_ptr<const Gltf::Model> model;
    QString error;
};

} // namespace Engine
