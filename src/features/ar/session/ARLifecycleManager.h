#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/xr/managers/XrOrigin.h"
#include "engine/xr/managers/XrSession.h"

namespace Tillora {

/// Brings the AR session up when its scene starts, and takes it down when the scene goes. The loader stays loaded
/// between visits, so each visit after the first resets the session.
class ARLifecycleManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrSession* arSession MEMBER arSession)
    Q_PROPERTY(Engine::XrOrigin* arSessionOrigin MEMBER arSessionOrigin)
    /// The start has given up; only a new visit tries again.
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)

public:
    /// A listener that comes late hears nothing: read `IsReady` first.
    static inline Event<> OnARReady;
    static bool IsReady() { return isReady; }

    Ref<Engine::XrSession> arSession;
    Ref<Engine::XrOrigin> arSessionOrigin;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(StartAR()); }
    void OnDestroy() override { StopAR(); }

private:
    static inline bool isReady = false;
    static inline bool hasHadPreviousSession = false;

    Routine StartAR();
    Routine ResetEarlierSession();
    void StopAR();
    void GiveUp(const QString& reason);
    static void OnApplicationQuit();

    bool failed = false;
};

} // namespace Tillora
