#pragma once

#include "features/ar/calibration/standalone/AnchorGroupFileManager.h"

namespace Tillora {

/// Wires the anchor-group components below it for use without the backend, checks them, and loads the saved poses.
class AnchorGroupDemoInitializer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoLoadSavedPositions MEMBER autoLoadSavedPositions)
    Q_PROPERTY(bool verifySetupOnStart MEMBER verifySetupOnStart)

public:
    Q_INVOKABLE void SavePositions() const;
    Q_INVOKABLE void LoadPositions() const;
    Q_INVOKABLE void ReinitializeUI() const;
    void VerifyStandaloneSetup() const;

    bool autoLoadSavedPositions = true;
    bool verifySetupOnStart = true;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<AnchorGroupUIManager> anchorGroupUIManager;
    Ref<AnchorGroupFileManager> anchorGroupFileManager;
};

} // namespace Tillora
