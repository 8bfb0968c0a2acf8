/*
 * Arms a real-time timer whose signal handler prints a prepared message and ends the process
 * without any teardown.
 */
#include "engine/runtime/ProcessEnd.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <sys/time.h>
#include <unistd.h>

namespace Engine {
namespace {

volatile std::sig_atomic_t endCode = 0;
/// Written before the limit is set: the handler may do no more than write it.
std::array<char, 160> endMessage{};

void EndNow(int /*signal*/)
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, endMessage.data(), strlen(endMessage.data()));
    _exit(endCode);
}

} // namespace

void LimitTheEnd(int code, double seconds)
{
    endCode = code;
    // One byte is held back for the terminator that `strlen` in the handler relies on, even if the
    // text is cut.
    const auto written = fmt::format_to_n(
        endMessage.data(), endMessage.size() - 1,
        "[Runtime] The process did not end within {} s of its work; it ends now, with code {}\n", seconds, code);
    *written.out = '\0';
    std::signal(SIGALRM, &EndNow);
    const auto microseconds = static_cast<long long>(seconds * 1e6);
    itimerval limit{};
    limit.it_value.tv_sec = static_cast<time_t>(microseconds / 1'000'000);
    // A timer of zero would be disarmed, so the microseconds are at least 1: 2.5 s gives 2 and
    // 500000, 0 s gives 0 and 1.
    limit.it_value.tv_usec = static_cast<suseconds_t>(std::max(1LL, microseconds % 1'000'000));
    setitimer(ITIMER_REAL, &limit, nullptr);
}

} // namespace Engine
