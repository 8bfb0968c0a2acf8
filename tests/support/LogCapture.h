#pragma once

#include "engine/runtime/Log.h"

#include <QStringList>

#include <mutex>

namespace Testing {

/// Collects the app's log, and Qt's and QML's warnings, while it exists. TILLORA_TEST_LOG=1 also prints them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    QStringList Lines() const;
    bool Contains(const QString& text) const;
    /// Exceptions that reached a boundary, and warnings from Qt or QML. Each is a fault unless a test takes it.
    QStringList TakeFaults();

private:
    void Add(const QString& line, bool isFault);

    mutable std::mutex mutex;
    QStringList lines;
    QStringList faults;
    QtMessageHandler formerHandler;
};

} // namespace Testing
