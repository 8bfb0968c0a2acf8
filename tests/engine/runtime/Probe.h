/*
 * Supplies the component and the fixture shared by the runtime tests. A Probe notes its hooks in a
 * static list, which TakeCalls returns and empties, so each check sees just the hooks since the
 * one before.
 */
#pragma once

#include "support/RuntimeTest.h"

namespace Tillora {

/// Writes its hooks into a shared list, as "name:hook".
class Probe : public Engine::Component {
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(Engine::Panel* panel MEMBER panel)
    Q_PROPERTY(int heard MEMBER heard NOTIFY changed)

public:
    static inline QStringList calls;

    void Hear(int amount) { Set(heard, heard + amount); }

    Async<int> HearLater(Async<int> source)
    {
        // `heard` is changed only after the wait, so calls on the same source add up one after
        // another.
        Hear(co_await source);
        co_return heard;
    }

    QString label;
    QString failingHook;
    Ref<Panel> panel;
    // Has to be set before the probe is enabled, since OnEnable reads it.
    Event<int>* whileEnabled = nullptr;
    int heard = 0;

protected:
    void OnWake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void OnEnable() override
    {
        if (whileEnabled)
            Listen(*whileEnabled, &Probe::Hear);
        Note("enable");
    }

private:
    void Note(const QString& hook)
    {
        // Noted before the throw, so a failing hook still shows in the list.
        calls << label + ":" + hook;
        if (hook == failingHook)
            throw std::runtime_error("hook failed");
    }
};

class Runtime : public Testing::RuntimeTest {
protected:
    Runtime()
    {
        // The list is static and would otherwise carry over from the test before.
        Probe::calls.clear();
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
    }

    static QString TakeCalls() { return std::exchange(Probe::calls, {}).join(' '); }
};

} // namespace Tillora
