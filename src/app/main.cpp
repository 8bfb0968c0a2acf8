/*
 * Reads the command line, loads the configuration, then builds the Qt application and the app and
 * runs the event loop. The order matters: the arguments are read with a short-lived application
 * object, and Application::Prepare has to run before the lasting one exists. Exceptions from
 * loading and set-up end in Fail, which prints the reason and gives the failure code.
 */
#include "app/Application.h"
#include "core/config/Configuration.h"
#include "engine/device/DataPaths.h"
#include "engine/runtime/ProcessEnd.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include <iostream>

namespace {

struct Arguments {
    QString configFile;
    QString dataFolder;
    bool developerPages;
};

/// Needs no display, so that help and mistakes are reported anywhere.
Arguments ReadArguments(int argc, char** argv)
{
    // Gone when the function returns, as Qt allows only one application object at a time.
    const QCoreApplication application(argc, argv);
    const QString defaultConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/config.json";
    const QCommandLineOption config("config", "The configuration (default: " + defaultConfig + ").", "file",
                                    defaultConfig);
    const QCommandLineOption dataFolder("data-dir", "Keep all files here, in place of the XDG folders.", "dir");
    const QCommandLineOption developerPages("dev-pages", "Open the list of developer pages.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Field operations for farms.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, dataFolder, developerPages});
    // Ends the program itself for help, version or an unknown option, so the return is reached
    // only with a valid command line.
    parser.process(application);
    return {parser.value(config), parser.value(dataFolder), parser.isSet(developerPages)};
}

int Fail(const QString& reason)
{
    std::cerr << "tillora: " << reason.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Tillora;
    // Comes before the arguments are read, because the default configuration path contains the
    // name and the version option prints the version.
    QCoreApplication::setApplicationName("tillora");
    QCoreApplication::setApplicationVersion(TILLORA_VERSION);
    const Arguments arguments = ReadArguments(argc, argv);

    try {
        Configuration::Load(arguments.configFile);
        Application::Prepare();
        const QGuiApplication qt(argc, argv);
        Engine::DataPaths::SetRoot(arguments.dataFolder);
        // Declared after the Qt application and so destroyed before it.
        const Application application({.developerPages = arguments.developerPages});
        const int code = QGuiApplication::exec();
        // Called while both application objects still exist, so it comes before their destructors.
        Engine::LimitTheEnd(code);
        return code;
    } catch (const Engine::Json::Error& error) {
        return Fail(Configuration::Explain(arguments.configFile, error));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
