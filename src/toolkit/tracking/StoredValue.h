#pragma once

#include <optional>
#include <utility>

namespace Tillora {

/// How the save of an edit ended.
enum class SaveOutcome {
    Saved,
    /// The backend answered, and kept what it had.
    Refused,
    /// No answer came: the backend may have the change or not.
    Lost,
};

/// What the backend keeps of a value that its editor shows as soon as the user changes it, before the answer. After a
/// failed save the editor shows the stored value again, but only while it still shows the value sent: a change made
/// since stands. What the user types stays after a lost connection, to be sent again.
template<class T>
class StoredValue {
public:
    /// For what the user types, rather than picks.
    static StoredValue Typed()
    {
        StoredValue value;
        value.typed = true;
        return value;
    }

    const T& Get() const { return stored; }
    /// The backend has this value.
    void Set(T value) { stored = std::move(value); }

    /// Takes the answer to a save of `sent`, while the editor shows `shown`. Gives the value to show in its place.
    std::optional<T> Answer(SaveOutcome outcome, const T& sent, const T& shown)
    {
        if (outcome == SaveOutcome::Saved) {
            stored = sent;
            return std::nullopt;
        }
        if (shown != sent || (typed && outcome == SaveOutcome::Lost))
            return std::nullopt;
        return stored;
    }

private:
    T stored{};
    bool typed = false;
};

} // namespace Tillora
