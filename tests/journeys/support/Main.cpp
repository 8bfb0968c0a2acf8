#include "app/Application.h"
#include "engine/runtime/ProcessEnd.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The phone's zone is UTC, whatever the machine's, unless the run names one or a test sets one (Testing::TimeZone).
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "UTC");
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const Testing::VirtualDisplay display;
    Tillora::Application::Prepare();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const int result = RUN_ALL_TESTS();
    Engine::LimitTheEnd(result);
    return result;
}
