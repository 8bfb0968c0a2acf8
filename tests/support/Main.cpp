#include "engine/runtime/ProcessEnd.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The phone's zone is UTC, whatever the machine's, unless the run names one or a test sets one (Testing::TimeZone).
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "UTC");
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    Engine::LimitTheEnd(result);
    return result;
}
