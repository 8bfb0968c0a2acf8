#pragma once

#include "engine/runtime/Async.h"

#include <QEasingCurve>
#include <QVariant>

namespace Engine {

namespace Detail {
struct Timeline;
}

enum class LoopType { Restart, Yoyo };

/// A handle to an animation, which plays from the next frame on whether or not the handle is kept. It reads its
/// start value when it begins, takes the property over from older tweens then, and ends with its target.
/// An empty handle is inactive, and safe to use.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Moves a Qt property that holds a number, point, size, colour, vector or quaternion.
    static Tween Property(QObject* target, const char* property, const QVariant& to, double seconds);

    /// Moves any such value. `key` names the property among those of `target`, an `Object` or a QObject.
    template<class Target, class Value, class Get, class Set>
    static Tween To(const Target* target, QByteArray key, Get get, Set set, const Value& to, double seconds)
    {
        return Make(
            Lifetime::Of(target), std::move(key), [get] { return QVariant::fromValue<Value>(get()); },
            [set](const QVariant& value) { set(value.value<Value>()); }, QVariant::fromValue(to), seconds);
    }

    /// Kills every tween of `target`, and the sequences that they are in.
    template<class Target>
    static void KillAll(const Target* target)
    {
        KillAllOf(Lifetime::Of(target));
    }

    /// Kills every tween and sequence there is.
    static void KillAll();

    /// The default is out-quad.
    const Tween& SetEase(const QEasingCurve& ease) const;
    const Tween& SetDelay(double seconds) const;
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Called when the tween reaches its end; not when it is killed.
    const Tween& OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    double Duration() const;
    /// Stops where it is.
    void Kill() const;
    /// Ends when the tween completes or is killed.
    Async<> Finished() const;

protected:
    std::shared_ptr<Detail::Timeline> timeline;

private:
    friend class Sequence;

    static Tween Make(Lifetime target, QByteArray key, std::function<QVariant()> get,
                      std::function<void(const QVariant&)> set, QVariant to, double seconds);
    static void KillAllOf(const Lifetime& target);
};

/// Tweens, pauses and calls on one timeline. Build it in the frame in which its tweens were made.
class Sequence : public Tween {
public:
    Sequence();

    /// After all that is there.
    Sequence& Append(const Tween& tween);
    /// Beside the one appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

} // namespace Engine
