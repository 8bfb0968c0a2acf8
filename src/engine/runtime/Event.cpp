/*
 * Keeps an event's handlers in a shared list and runs them from a snapshot. The event and a
 * running raise share the list, while a subscription only watches it, so each of them may go
 * first. A handler that is spent or has lost its owner is skipped at once but removed later, by a
 * prune after a raise or during some adds.
 */
#include "engine/runtime/Event.h"

#include "engine/runtime/Log.h"

#include <bit>
#include <unordered_set>

namespace Engine {
namespace Detail {

struct Handler {
    Lifetime owner;
    EventBase::MethodId method;
    bool once;
    std::function<void(const void*)> call;
    bool spent = false;
};

struct HandlerList {
    HandlerList() { All().insert(this); }
    ~HandlerList() { All().erase(this); }

    static std::unordered_set<const HandlerList*>& All()
    {
        static auto& lists = *new std::unordered_set<const HandlerList*>; // outlives static events
        return lists;
    }

    static bool IsLive(const std::shared_ptr<Handler>& handler) { return handler->owner.IsAlive() && !handler->spent; }

    /// The removed handlers die after the list is whole again, since their captures may touch it.
    template<class Predicate>
    void RemoveIf(Predicate remove)
    {
        if (std::ranges::none_of(handlers, remove))
            return;
        const auto before = handlers;
        std::erase_if(handlers, remove);
    }

    void Prune() { RemoveIf(std::not_fn(IsLive)); }
    std::size_t Count() const { return std::ranges::count_if(handlers, IsLive); }

    std::vector<std::shared_ptr<Handler>> handlers;
};

} // namespace Detail

void Subscription::Cancel() const
{
    // Does nothing when the event or the handler is already gone. A raise under way still runs the
    // handler, from its snapshot.
    const auto owner = list.lock();
    if (const auto added = handler.lock(); owner && added)
        std::erase(owner->handlers, added);
}

Subscription EventBase::Append(Lifetime owner, MethodId method, bool once, std::function<void(const void*)> call)
{
    if (!list)
        list = std::make_shared<Detail::HandlerList>();
    // True at sizes 1, 2, 4, 8 and so on: the fifth add finds four handlers and prunes, the sixth
    // finds five and does not.
    if (std::has_single_bit(list->handlers.size())) // now and then, so that thousands of adds stay linear
        list->Prune();
    list->handlers.push_back(std::make_shared<Detail::Handler>(std::move(owner), method, once, std::move(call)));

    Subscription subscription;
    subscription.list = list;
    subscription.handler = list->handlers.back();
    return subscription;
}

void EventBase::RaiseWith(const void* arguments) const
{
    const auto kept = list; // a handler may destroy the event
    if (!kept)
        return;
    // The copy lets handlers add or remove others without upsetting the loop; what they add first
    // runs in the next raise.
    for (const auto snapshot = kept->handlers; const auto& handler : snapshot) {
        if (!Detail::HandlerList::IsLive(handler))
            continue;
        // Marked before the call, so that a handler which raises the same event again does not run
        // twice. One that throws is used up as well.
        handler->spent = handler->once;
        Guarded("an event handler", [&] { handler->call(arguments); });
    }
    kept->Prune();
}

void EventBase::RemoveLast(const Lifetime& owner, const MethodId& method)
{
    if (!list)
        return;
    auto& handlers = list->handlers;
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->owner == owner && handler->method == method;
    });
    // A reverse iterator's `base` lies one element further on. For a match at index 2,
    // `found.base()` is index 3, and stepping once more towards the front gives index 2.
    if (found != handlers.rend())
        handlers.erase(std::next(found).base());
}

void EventBase::RemoveOwned(const Lifetime& owner)
{
    if (list)
        list->RemoveIf([&](const auto& handler) { return handler->owner == owner; });
}

void EventBase::Clear()
{
    // Earlier subscriptions expire with the list, and the next add starts a new one. A raise under
    // way holds its own reference and finishes its snapshot.
    list.reset();
}

std::size_t EventBase::Count() const
{
    return list ? list->Count() : 0;
}

std::size_t EventBase::TotalHandlerCount()
{
    std::size_t count = 0;
    // Each list enters and leaves this set by itself, so an event that never had a handler costs
    // nothing here.
    for (const auto* handlers : Detail::HandlerList::All())
        count += handlers->Count();
    return count;
}

} // namespace Engine
