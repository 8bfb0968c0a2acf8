#pragma once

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

private:
    std::weak_ptr<const void> held;
};

} // namespace Tillora
