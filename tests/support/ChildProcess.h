#pragma once

#include <sys/types.h>

namespace Testing {

/// Asks a child process to end, and kills it if it has not ended within `seconds`; after as long again it is left
/// behind. Each limit that is hit is logged with the child's `name`. True once the child has ended and is reaped.
bool EndChild(pid_t child, const char* name, double seconds = 5);

} // namespace Testing
