#include "support/ChildProcess.h"

#include "engine/runtime/Log.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

/// Waits on the child's descriptor, which turns readable when it ends, rather than on the child itself.
bool EndsWithin(int watched, pid_t child, double seconds)
{
    pollfd ending{.fd = watched, .events = POLLIN, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&ending, 1, static_cast<int>(seconds * 1000));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && waitpid(child, nullptr, WNOHANG) == child;
}

} // namespace

bool EndChild(pid_t child, const char* name, double seconds)
{
    const int watched = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (watched < 0) { // a kernel without descriptors for processes: a killed child ends
        kill(child, SIGKILL);
        return waitpid(child, nullptr, 0) == child;
    }
    kill(child, SIGTERM);
    bool ended = EndsWithin(watched, child, seconds);
    if (!ended) {
        Engine::Log::Warning("[Test] {0} did not end within {1} s of being asked to; it is killed", name, seconds);
        kill(child, SIGKILL);
        ended = EndsWithin(watched, child, seconds);
        if (!ended)
            Engine::Log::Warning("[Test] {0} did not end when it was killed; it is left behind", name);
    }
    close(watched);
    return ended;
}

} // namespace Testing
