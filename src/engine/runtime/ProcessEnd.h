#pragma once

namespace Engine {

/// What `main` leaves to be torn down after it may wait on a peer without a limit: Qt's own threads, child processes,
/// objects that close connections. Long enough for a clean end.
constexpr double ProcessEndLimit = 60;

/// From now on the process has `seconds` to end; after that it ends at once with `code`, and says so on its error
/// output. For the end of `main`.
void LimitTheEnd(int code, double seconds = ProcessEndLimit);

} // namespace Engine
