#pragma once

#include <QHash>

#include <memory>

namespace Tillora {

/// Lets an action that the user starts run one at a time. Two taps can reach the app before the loading overlay
/// draws, so the action takes its turn as it starts, and holds it until it has ended, however it ends.
class OneAtATime {
public:
    /// Held by the action while it runs: a local of its coroutine.
    using Turn = std::shared_ptr<const void>;

    /// Empty while an earlier turn is held.
    [[nodiscard]] Turn Take()
    {
        if (!held.expired())
            return {};
        Turn turn = std::make_shared<const bool>();
        held = turn;
        return turn;
    }

    bool IsHeld() const { return !held.expired(); }

private:
    std::weak_ptr<const void> held;
};

/// `OneAtATime` for each of several things, such as the markers whose moves are being saved.
template<class Key>
class OneAtATimeEach {
public:
    /// Empty while an earlier turn for the same key is held.
    [[nodiscard]] OneAtATime::Turn Take(const Key& key)
    {
        turns.removeIf([](typename QHash<Key, OneAtATime>::iterator entry) { return !entry->IsHeld(); });
        return turns[key].Take();
    }

    bool IsHeld(const Key& key) const
    {
        const auto found = turns.find(key);
        return found != turns.end() && found->IsHeld();
    }

private:
    QHash<Key, OneAtATime> turns;
};

} // namespace Tillora
