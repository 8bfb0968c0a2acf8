/*
 * Queues loads, unloads and garbage collection as closures and works through them one at a time. A
 * request runs at the end of a frame, and its outcome is delivered in a later resume phase, which
 * also schedules the next one. The `scheduled` flag covers that whole span, so at most one request
 * is under way.
 */
#include "engine/runtime/SceneLoader.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Panel.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <stdexcept>

namespace Engine {

SceneLoader::SceneLoader(QQmlEngine* engine, QQuickItem* stage, QUrl folder)
    : engine(engine)
    , stage(stage)
    , folder(std::move(folder))
{
    Instance = this;
}

SceneLoader::~SceneLoader()
{
    // Newest first: the first scene holds what all others use.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (*scene)
            (*scene)->Destroy();
    }
}

Panel* SceneLoader::Find(const QString& name) const
{
    const auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return scene && scene->Name() == name; });
    return found == scenes.end() ? nullptr : found->Get();
}

Async<> SceneLoader::Load(const QString& name)
{
    // Checked when the request runs, not when it is made: two loads of one name in a row create
    // one scene, and both succeed.
    return Enqueue([this, name] {
        if (!IsLoaded(name))
            Create(name);
    });
}

Async<> SceneLoader::Unload(const QString& name)
{
    return Enqueue([this, name] {
        if (auto* scene = Find(name))
            scene->Destroy();
        // Drops all references that read as empty, also those of scenes destroyed by other means.
        std::erase(scenes, nullptr);
    });
}

Async<> SceneLoader::UnloadUnusedAssets()
{
    return Enqueue([this] { engine->collectGarbage(); });
}

Async<> SceneLoader::Enqueue(std::function<void()> work)
{
    requests.push_back({std::move(work)});
    ScheduleNext();
    return requests.back().done.Awaitable();
}

void SceneLoader::ScheduleNext()
{
    if (requests.empty() || std::exchange(scheduled, true))
        return;
    // Carried out as a frame ends and answered in the next, so a scene has started when its requester goes on.
    Clock::Schedule(Clock::Phase::EndOfFrame, [self = Ref(this)] {
        if (self)
            self->RunNext();
    });
}

void SceneLoader::RunNext()
{
    // Moved out of the queue first, since the work may itself append requests.
    const Request request = std::move(requests.front());
    requests.pop_front();
    std::exception_ptr error;
    try {
        request.work();
    } catch (...) {
        error = std::current_exception();
    }
    Clock::Schedule(Clock::Phase::Resume, [self = Ref(this), done = request.done, error] {
        if (!self)
            return;
        // Cleared before `ScheduleNext`, which would otherwise return at once and leave the queue
        // stuck.
        self->scheduled = false;
        self->ScheduleNext();
        // Uses just the captured copies, so the answer does not depend on the loader any more.
        error ? done.Fail(error) : done.Resolve();
    });
}

void SceneLoader::Create(const QString& name)
{
    QQmlComponent file(engine, folder.resolved(QUrl(name + ".qml")));
    // The root is held here until all checks have passed, so a throw below frees a scene that
    // failed halfway.
    std::unique_ptr<QObject> root(file.isReady() ? file.beginCreate(engine->rootContext()) : nullptr);
    auto* scene = qobject_cast<Panel*>(root.get());
    // Name, parent and size are set between `beginCreate` and `completeCreate`, so they are in
    // place when the scene's bindings and completion handlers first run.
    if (scene) {
        scene->SetName(name);
        scene->setParentItem(stage);
        scene->setSize(stage->size());
        QObject::connect(stage, &QQuickItem::widthChanged, scene,
                         [scene] { scene->setWidth(scene->parentItem()->width()); });
        QObject::connect(stage, &QQuickItem::heightChanged, scene,
                         [scene] { scene->setHeight(scene->parentItem()->height()); });
    }
    if (root)
        file.completeCreate();
    if (!scene || file.isError()) {
        const QString reason = file.isError() ? file.errorString().trimmed() : "its root is not a Panel";
        throw std::runtime_error(QString("Scene %1 cannot be loaded: %2").arg(name, reason).toStdString());
    }

    // Keeps the script engine's garbage collector from deleting the scene, which from here on ends
    // through `Destroy`.
    QQmlEngine::setObjectOwnership(root.release(), QQmlEngine::CppOwnership);
    // Listed before it joins the tree, because joining can wake its components, and these may look
    // the scene up by name.
    scenes.emplace_back(scene);
    scene->SetParent(Node::Root());
}

} // namespace Engine
