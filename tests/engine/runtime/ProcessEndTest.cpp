#include "engine/runtime/ProcessEnd.h"
#include "support/ChildProcess.h"
#include "support/RuntimeTest.h"

#include <QCoreApplication>
#include <QProcess>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

constexpr auto StuckEnd = "TILLORA_TEST_STUCK_END";

/// Started with this set, the test program is the process of the next test, which never ends by itself: it waits
/// before any test runs, as a program may hang at its end.
[[maybe_unused]] const bool stuckAtItsEnd = [] {
    if (!qEnvironmentVariableIsSet(StuckEnd))
        return false;
    Engine::LimitTheEnd(3, 0.05);
    for (;;)
        pause();
}();

TEST(ProcessEnd, AProcessThatCannotEndIsEndedWithItsCode)
{
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(StuckEnd, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForFinished(60'000)) << "it never ended";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 3);
    EXPECT_THAT(child.readAll().toStdString(), HasSubstr("did not end within 0.05 s"));
}

using ChildProcess = Testing::RuntimeTest;

TEST_F(ChildProcess, OneThatIgnoresTheRequestToEndIsKilled)
{
    int input[2];
    int output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // An ignored signal stays ignored through exec; cat then waits for input that never comes.
    const char* arguments[] = {"sh", "-c", "trap '' TERM; echo ready; exec cat", nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, "sh", &actions, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    char ready = 0;
    ASSERT_EQ(read(output[0], &ready, 1), 1) << "the child never got ready";

    EXPECT_TRUE(Testing::EndChild(child, "The stubborn child", 0.05));
    EXPECT_TRUE(log.Contains("The stubborn child did not end within 0.05 s of being asked to; it is killed"))
        << log.Lines().join('\n').toStdString();
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << "it is reaped";
    close(input[1]);
    close(output[0]);
}

} // namespace
