/*
 * Starts an Xvfb child, learns its display number through a pipe and points this process's
 * environment at it. The variables must be set before Qt and the GL driver read them.
 */
#include "support/VirtualDisplay.h"

#include "support/ChildProcess.h"

#include <QByteArray>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace Testing {

VirtualDisplay::VirtualDisplay()
{
    if (qEnvironmentVariableIsSet("TILLORA_TEST_DISPLAY"))
        return;
    int numberPipe[2];
    if (pipe(numberPipe) != 0)
        throw std::runtime_error("no pipe to Xvfb");
    // Xvfb inherits this descriptor across `execlp`, since `pipe` does not mark it close-on-exec.
    const std::string writeEnd = std::to_string(numberPipe[1]);

    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // also after a crash
        // It must not hold the test's output open either: a test runner reads that until its last writer has gone.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1400x1400x24", "-nolisten", "tcp",
               "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }

    // While the parent held its own write end, the read below would never see the end of the pipe
    // if Xvfb failed to start.
    close(numberPipe[1]);
    QByteArray number;
    // The number ends with a line feed: "99\n" becomes the display ":99".
    for (char digit = 0; read(numberPipe[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(numberPipe[0]);
    if (number.isEmpty())
        throw std::runtime_error("Xvfb did not start; scripts/setup installs it");

    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "2");
}

VirtualDisplay::~VirtualDisplay()
{
    // Zero means that the real display was used.
    if (server <= 0)
        return;
    EndChild(server, "Xvfb");
}

} // namespace Testing
