#pragma once

#include "engine/tween/Tween.h"

namespace Engine::Detail {

/// What a `Tween` handle names: one moving value, or the timelines of a sequence.
struct Timeline : std::enable_shared_from_this<Timeline> {
    struct Entry {
        double at;
        std::shared_ptr<Timeline> timeline;
    };

    /// A new timeline that the clock plays, unless a sequence takes it in.
    static std::shared_ptr<Timeline> Play();
    static void KillAll();
    static void KillAllOf(const Lifetime& target);

    double TotalDuration() const;
    void Insert(double at, const std::shared_ptr<Timeline>& child);
    /// `backward`: the time runs back, as in the backward run of a yoyo that holds this one.
    void Seek(double time, bool backward = false);
    void Kill();

    Lifetime target;
    QByteArray key;
    std::function<QVariant()> get;
    std::function<void(const QVariant&)> set;
    QVariant from;
    QVariant to;
    QEasingCurve ease{QEasingCurve::OutQuad};

    std::vector<Entry> entries;
    double lastAppend = 0;

    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    Completion<> finished;

    quint64 serial = 0;
    double elapsed = 0;
    double cycle = 0;
    bool nested = false;
    bool begun = false;
    bool atEnd = false;
    bool killed = false;

private:
    void Show(double time, bool backward);
    void TakeOverProperty();
    void Rewind();
};

} // namespace Engine::Detail
