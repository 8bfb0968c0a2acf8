#pragma once

#include "core/LoadMark.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tillora {

/// What a list or panel can say of its content, from its last load. Its empty state is for a load that succeeded and
/// brought nothing; after one that failed, it tells the failure instead, and never claims there is nothing.
/// `Loaded` (backend/Loads.h) sets the failure, with the same check that reports it.
class LoadState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list or panel holds one")
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(bool failed READ IsFailed NOTIFY changed)
    Q_PROPERTY(QString failureTitle READ FailureTitle CONSTANT)
    Q_PROPERTY(QString failureText READ FailureText NOTIFY changed)

public:
    using QObject::QObject;

    /// A load is under way, or the list was emptied: there is nothing to tell.
    void Begin() { Become(Phase::Pending, {}); }
    /// The list shows what the backend has, which may be nothing.
    void Succeed(bool empty) { Become(empty ? Phase::Empty : Phase::Filled, {}); }
    /// `text` says what could not be loaded.
    void Fail(const QString& text) { Become(Phase::Failed, text); }
    /// For what shows a list of the session store: its failure, or else what it holds.
    void Follow(const LoadMark& mark, bool empty) { mark.Failed() ? Fail(mark.failure) : Succeed(empty); }

    bool IsEmpty() const { return phase == Phase::Empty; }
    bool IsFailed() const { return phase == Phase::Failed; }
    /// The empty state or the failure is to be shown.
    bool Tells() const { return IsEmpty() || IsFailed(); }
    static QString FailureTitle() { return QStringLiteral("Request Error"); }
    const QString& FailureText() const { return failureText; }

signals:
    void changed();

private:
    enum class Phase { Pending, Filled, Empty, Failed };

    void Become(Phase next, const QString& text);

    Phase phase = Phase::Pending;
    QString failureText;
};

} // namespace Tillora
