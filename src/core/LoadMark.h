#pragma once

#include <QString>

namespace Tillora {

/// What the session store says of a list that it keeps for later: whether its last load failed. What reads the list
/// tells that failure, and never takes the list for one that has nothing. `Loaded` (backend/Loads.h) sets it, with the
/// same check that reports the failure.
struct LoadMark {
    /// What could not be loaded; empty unless the last load failed.
    QString failure;

    bool Failed() const { return !failure.isEmpty(); }
};

} // namespace Tillora
