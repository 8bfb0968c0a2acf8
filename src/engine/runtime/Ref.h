#pragma once

#include <QObject>

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Engine {

class Object;

/// Tells whether something is still alive, also long after it is gone.
class Lifetime {
public:
    Lifetime() = default;

    template<class T>
    static Lifetime Of(const T* target)
    {
        if constexpr (std::derived_from<T, Object>)
            return OfObject(target);
        else
            return OfQObject(target);
    }

    bool IsAlive() const { return alive && *alive; }
    bool operator==(const Lifetime&) const = default;

private:
    explicit Lifetime(std::shared_ptr<const bool> flag)
        : alive(std::move(flag))
    {
    }

    static Lifetime OfObject(const Object* target);
    static Lifetime OfQObject(const QObject* target);

    std::shared_ptr<const bool> alive;
};

/// Base of whatever a `Ref` can point at, or can own an event handler, other than a plain QObject.
/// An object can count as destroyed before its memory goes.
class Object {
public:
    Object() = default;
    Q_DISABLE_COPY_MOVE(Object)
    virtual ~Object() { MarkDestroyed(); }

    bool IsDestroyed() const { return destroyed; }

protected:
    void MarkDestroyed();

private:
    friend class Lifetime;

    mutable std::shared_ptr<bool> alive; // made on first use: most nodes of a model are never referred to
    bool destroyed = false;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed; `->` on an empty one throws.
/// It can back a `Q_PROPERTY(T* name MEMBER name)`, and `T` may be incomplete where it is only declared.
template<class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer)
        : target(pointer)
        , life(Lifetime::Of(pointer))
    {
    }

    template<class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!life.IsAlive())
            ThrowEmptyRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    Lifetime life;
};

template<class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
