#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QStringList>

namespace Tillora {

/// A demo that reports to the log, and shows the same lines on its page.
class GraphQLDemo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the base of the demos")
    Q_PROPERTY(QStringList lines MEMBER lines NOTIFY changed)

public:
    QStringList lines;

protected:
    void Report(const QString& line, Log::Level level = Log::Level::Info)
    {
        Log::Write(level, line);
        Set(lines, lines + QStringList{line});
    }
};

} // namespace Tillora
