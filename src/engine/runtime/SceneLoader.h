#pragma once

#include "engine/runtime/Async.h"

#include <QHash>
#include <QUrl>

#include <deque>

class QQmlEngine;
class QQuickItem;

namespace Engine {

class Panel;

/// Loads and unloads scenes additively: QML files whose root is a `Panel`, each filling the stage and stacked by
/// its `z`. Requests are carried out in their order, one a frame. A scene's components wake as it loads.
class SceneLoader : public Object {
public:
    static inline Ref<SceneLoader> Instance;

    /// The scene `name` is the file `name`.qml in `folder`.
    SceneLoader(QQmlEngine* engine, QQuickItem* stage, QUrl folder);
    ~SceneLoader() override;

    /// Fails with the QML errors when the scene cannot be created.
    Async<> Load(const QString& name);
    Async<> Unload(const QString& name);
    bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }
    Panel* Find(const QString& name) const;

    /// Frees the script objects that unloaded scenes left behind.
    Async<> UnloadUnusedAssets();

private:
    struct Request {
        std::function<void()> work;
        Completion<> done;
    };

    Async<> Enqueue(std::function<void()> work);
    void ScheduleNext();
    void RunNext();
    void Create(const QString& name);

    Ref<QQmlEngine> engine;
    Ref<QQuickItem> stage;
    QUrl folder;
    std::vector<Ref<Panel>> scenes;
    std::deque<Request> requests;
    bool scheduled = false;
};

} // namespace Engine
