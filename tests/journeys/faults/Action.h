#pragma once

#include "journeys/support/ARJourney.h"

namespace Testing {

/// One of the user's main actions, as a user does it.
struct Action {
    using Step = std::function<void(ARJourney&)>;

    const char* name;
    /// The operation that carries it out, and the member of its answer's "data"; or the path of a file it fetches.
    QString operation;
    QString member;
    QString path;
    /// It only shows what the backend has: coming back asks again, and "done" is the data on screen.
    bool read = false;
    /// Reaches the screen where the action starts.
    Step open;
    Step start;
    /// Tries again from where a failure left the user.
    Step retry;
    /// Waits until the user sees it done.
    Step seeDone;
    /// Leaves the scene while the answer is held.
    Step leave;
    /// Waits until the app has the answer after it was left.
    Step seeAnswered;
    /// How often it is done: by the backend's tables, or by the screen where the backend keeps no trace.
    std::function<int(const Engine::Json::Value&)> timesDone;
};

inline void PrintTo(const Action& action, std::ostream* out)
{
    *out << action.name;
}

/// The rows of a table whose member has this text.
int RowsWith(const Engine::Json::Value& state, std::string_view table, std::string_view member, const QString& text);

/// The table's rows, by where the user starts them.
std::vector<Action> TaskActions();
std::vector<Action> OrganizationActions();
std::vector<Action> ARActions();

} // namespace Testing
