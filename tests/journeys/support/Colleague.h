#pragma once

#include "journeys/support/Journey.h"

namespace Testing {

/// What a colleague does meanwhile on another phone: straight to the backend, as another login.
class Colleague {
public:
    Colleague(Journey& journey, QString login)
        : journey(journey)
        , login(std::move(login))
    {
    }

    /// Gives the step of the task that has this text another one.
    void RewordStep(quint64 taskId, const QString& from, const QString& to) const;

private:
    Journey& journey;
    QString login;
};

/// The text of each step of the task, as the backend has it.
QStringList StoredSteps(const Sandbox& sandbox, quint64 taskId);

} // namespace Testing
