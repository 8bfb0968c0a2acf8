#pragma once

#include "engine/runtime/Async.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Routine.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A piece of behaviour on a node. Declared in QML, it belongs to the nearest `Panel` around it.
///
/// Hooks, in order: wake (once, when the node is first active), enable, start (once, before the first update),
/// update and late update (each frame, if overridden), disable, destroy (if it woke). What a hook throws is logged.
class Component : public QObject, public QQmlParserStatus, public Pinnable {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    Component() = default;
    ~Component() override;

    /// Null once the component is destroyed.
    Node* GetNode() const { return node; }
    /// The node's name.
    QString Name() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && node && node->IsActiveInHierarchy() && !destroying; }
    /// Shows or hides this component's node.
    void SetNodeActive(bool value);

    /// Takes the component off its node. Its memory stays until the frame and its coroutines have ended.
    void Destroy();
    void DestroyNode();

    template<class T>
    T* GetComponent() const
    {
        return node ? node->GetComponent<T>() : nullptr;
    }

    template<class T>
    T* GetComponentInParent() const
    {
        return node ? node->GetComponentInParent<T>() : nullptr;
    }

    template<class T>
    T* GetComponentInChildren() const
    {
        return node ? node->GetComponentInChildren<T>() : nullptr;
    }

    /// Runs `routine` up to its first wait. On an inactive node it is not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `work` after a delay in game seconds, as a routine.
    RoutineHandle After(double seconds, std::function<void()> work);

signals:
    /// Notifies QML of every property that a component shows.
    void changed();
    void enabledChanged();

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Handles `event` until this component is next disabled: call it from `OnEnable`.
    template<class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler)
    {
        listening.push_back(event.Add(SelfFor(handler), std::move(handler)));
    }

    /// Assigns to a member that QML shows, and tells QML when that changed it.
    template<class T>
    void Set(T& member, std::type_identity_t<T> value)
    {
        if (member == value)
            return;
        member = std::move(value);
        emit changed();
    }

    /// Makes this the service's `instance`. A second copy destroys its own node and gets false.
    template<class T>
    bool ClaimInstance(Ref<T>& instance)
    {
        if (instance && instance.Get() != this) {
            DestroyNode();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

    void classBegin() override;
    void componentComplete() override;

private:
    friend class Node;
    friend class Declared;

    template<class Method, class Class>
    Class* SelfFor(Method Class::*)
    {
        return static_cast<Class*>(this);
    }

    template<class Callable>
    Component* SelfFor(const Callable&)
    {
        return this;
    }

    void WakeIfActive();
    void SyncEnabled();
    void BeginDestroy();
    void FinishDestroy();
    void StartIfDue();
    void Tick(bool late);
    void ScheduleTick(bool late);
    void RunHook(void (Component::*hook)());

    Node* node = nullptr;
    Pin nodePin;
    std::vector<Subscription> listening;
    std::vector<std::shared_ptr<Detail::RoutineRun>> routines;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroying = false;
    bool updates = true;
    bool lateUpdates = true;
    bool tickScheduled[2] = {false, false};
};

} // namespace Engine
