#pragma once

#include "features/ar/calibration/standalone/AnchorGroupUIManager.h"

namespace Tillora {

/// Keeps the relative poses in a file on the device, for use without the backend.
class AnchorGroupFileManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::AnchorGroupUIManager* anchorGroupUIManager MEMBER anchorGroupUIManager)

public:
    AnchorGroupFileManager();

    void SaveRelativePositionsToFile() const;
    /// Adds the poses that the manager lacks. A faulty file changes nothing.
    void LoadRelativePositionsFromFile() const;
    bool SaveFileExists() const;
    const QString& GetFilePath() const { return filePath; }

    Ref<AnchorGroupManager> anchorGroupManager;
    Ref<AnchorGroupUIManager> anchorGroupUIManager;

private:
    bool HasManager() const;
    void Report(Log::Level level, const QString& message) const;

    const QString filePath;
};

} // namespace Tillora
