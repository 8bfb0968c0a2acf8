#pragma once

#include "engine/runtime/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace Engine {

namespace Detail {
struct Handler;
struct HandlerList;
} // namespace Detail

/// One added handler. Dropping this does not remove the handler; `Cancel` does.
class Subscription {
public:
    void Cancel() const;

private:
    friend class EventBase;

    std::weak_ptr<Detail::HandlerList> list;
    std::weak_ptr<Detail::Handler> handler;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// The bytes of a pointer to a method, by which a handler is recognised. All zero for a lambda.
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    EventBase() = default;
    Q_DISABLE_COPY_MOVE(EventBase)

    /// Removes the handler added last for this owner and method; does nothing when there is none.
    template<class Owner, class Method>
    void Remove(const Owner* owner, Method method)
    {
        RemoveLast(Lifetime::Of(owner), IdOf(method));
    }

    template<class Owner>
    void RemoveAll(const Owner* owner)
    {
        RemoveOwned(Lifetime::Of(owner));
    }

    void Clear();
    bool HasHandlers() const { return Count() > 0; }
    std::size_t Count() const;

    /// The handlers of all events whose owners are alive, for finding leaks.
    static std::size_t TotalHandlerCount();

protected:
    template<class Callable>
    static MethodId IdOf(const Callable& callable)
    {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Callable>)
            std::memcpy(id.data(), &callable, sizeof callable);
        return id;
    }

    Subscription Append(Lifetime owner, MethodId method, bool once, std::function<void(const void*)> call);
    void RaiseWith(const void* arguments) const;

private:
    void RemoveLast(const Lifetime& owner, const MethodId& method);
    void RemoveOwned(const Lifetime& owner);

    std::shared_ptr<Detail::HandlerList> list;
};

/// A multicast callback. A raise runs the handlers that were there when it began, in order, and skips those whose
/// owner has been destroyed. What a handler throws is logged, and the next one runs.
///
/// A handler is a method of its owner or any callable, and takes all of the arguments or none.
template<class... Args>
class Event : public EventBase {
public:
    template<class Owner, class Callable>
    Subscription Add(Owner* owner, Callable handler)
    {
        return Bind(owner, std::move(handler), false);
    }

    /// Like `Add`, for a handler that comes off just before it first runs.
    template<class Owner, class Callable>
    Subscription Once(Owner* owner, Callable handler)
    {
        return Bind(owner, std::move(handler), true);
    }

    /// Adds a method unless it is there already.
    template<class Owner, class Method>
    Subscription AddUnique(Owner* owner, Method method)
    {
        Remove(owner, method);
        return Add(owner, method);
    }

    void Raise(const Args&... args) const
    {
        const Arguments arguments(args...);
        RaiseWith(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template<class Owner, class Callable>
    Subscription Bind(Owner* owner, Callable handler, bool once)
    {
        const MethodId id = IdOf(handler);
        return Append(Lifetime::Of(owner), id, once, [owner, handler = std::move(handler)](const void* packed) mutable {
            std::apply([&](const Args&... args) { Call(owner, handler, args...); },
                       *static_cast<const Arguments*>(packed));
        });
    }

    template<class Owner, class Callable>
    static void Call(Owner* owner, Callable& handler, const Args&... args)
    {
        if constexpr (!std::is_member_function_pointer_v<Callable>) {
            if constexpr (std::is_invocable_v<Callable&, const Args&...>)
                handler(args...);
            else
                handler();
        } else if constexpr (std::is_invocable_v<Callable, Owner*, const Args&...>) {
            (owner->*handler)(args...);
        } else {
            (owner->*handler)();
        }
    }
};

} // namespace Engine
