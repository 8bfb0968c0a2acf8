// bench_model [FILE] compares our 3D layer with Qt Quick 3D's RuntimeLoader on one model, each in a process of its own.

#include "Figures.h"
#include "model/Building.h"
#include "model/Contenders.h"
#include "support/HttpServer.h"
#include "support/VirtualDisplay.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Elements = 20'000;

QString ToText(const QVariantMap& figures)
{
    return QJsonDocument::fromVariant(figures).toJson(QJsonDocument::Compact);
}

QVariantMap FromText(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).toVariant().toMap();
}

/// Empty when the process failed; it has said why.
QVariantMap RunContender(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    QEventLoop serving;
    QObject::connect(&process, &QProcess::finished, &serving, &QEventLoop::quit);
    if (process.waitForStarted())
        serving.exec();
    return FromText(process.readAllStandardOutput());
}

int Contend(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto figures = arguments[1] == "--ours"
        ? Bench::MeasureOurs(arguments[2])
        : Bench::MeasureRuntimeLoader(arguments[2], FromText(arguments.value(3).toUtf8()));
    fmt::print("{}\n", ToText(figures).toStdString());
    return 0;
}

int Compare(const QString& path)
{
    Testing::HttpServer server;
    const auto ours = RunContender({"--ours", Bench::Serve(server, path)});
    const auto theirs = ours.isEmpty() ? ours : RunContender({"--runtime-loader", path, ToText(ours)});
    if (theirs.isEmpty())
        return 1;

    for (const char* figure : {"load_ms", "frame_ms", "peak_mb"}) {
        Bench::Report(fmt::format("model.{}", figure), ours[figure].toDouble());
        Bench::Report(fmt::format("model.runtime_loader_{}", figure), theirs[figure].toDouble());
    }
    Bench::Report("model.pick_ms", ours["pick_ms"].toDouble());
    Bench::Report("model.load_speedup", theirs["load_ms"].toDouble() / ours["load_ms"].toDouble());
    Bench::Report("model.frame_speedup", theirs["frame_ms"].toDouble() / ours["frame_ms"].toDouble());
    Bench::Report("model.memory_ratio", ours["peak_mb"].toDouble() / theirs["peak_mb"].toDouble());
    Bench::Report("model.pick_vs_frame", ours["pick_ms"].toDouble() / ours["frame_ms"].toDouble());
    return 0;
}

int Run(int argc, char** argv)
{
    if (argc > 2)
        return Contend(argc, argv);

    const Testing::VirtualDisplay display;
    const QCoreApplication application(argc, argv);
    if (argc == 2)
        return Compare(QCoreApplication::arguments()[1]);

    const QTemporaryDir folder;
    QFile file(folder.filePath("building.glb"));
    if (!file.open(QFile::WriteOnly) || file.write(Bench::GenerateBuilding(Elements)) < 0 || !file.flush())
        throw std::runtime_error(file.errorString().toStdString());
    return Compare(file.fileName());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The model cannot be measured: {}\n", error.what());
        return 1;
    }
}
