// bench_model [FILE | --check] compares our 3D layer with Qt Quick 3D's RuntimeLoader on one model, each in a process
// of its own, in turns over three rounds. Both draw with our material and lighting, and the comparison stops when their
// pictures differ. `--check` takes a small building, to see quickly that the two still draw alike.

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
constexpr int Rounds = 3;
/// The most that the two sides' pictures may differ, for rounding. Another material or colour costs several hundredths.
constexpr double MostUnlikeness = 0.01;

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
        ? Bench::MeasureOurs(arguments[2], arguments.value(3))
        : Bench::MeasureRuntimeLoader(arguments[2], FromText(arguments.value(3).toUtf8()), arguments.value(4));
    fmt::print("{}\n", ToText(figures).toStdString());
    return 0;
}

/// The figures of one round on both sides; empty when a side failed or their pictures differ.
std::map<std::string, double> Round(const QString& path, QTemporaryDir& folder)
{
    Testing::HttpServer server;
    const QString ourPicture = folder.filePath("ours.png");
    const QString theirPicture = folder.filePath("runtime-loader.png");
    const auto ours = RunContender({"--ours", Bench::Serve(server, path), ourPicture});
    const auto theirs = ours.isEmpty() ? ours : RunContender({"--runtime-loader", path, ToText(ours), theirPicture});
    if (theirs.isEmpty())
        return {};
    const double unlikeness = Bench::Unlikeness(QImage(ourPicture), QImage(theirPicture));
    if (unlikeness > MostUnlikeness) {
        folder.setAutoRemove(false);
        Bench::Report("model.picture_difference", unlikeness);
        fmt::print(stderr, "The two sides do not draw alike, so their times cannot be compared: see {} and {}.\n",
                   ourPicture.toStdString(), theirPicture.toStdString());
        return {};
    }

    std::map<std::string, double> figures{{"picture_difference", unlikeness},
                                          {"runtime_loader_replacing_ms", theirs["replacing_ms"].toDouble()},
                                          {"pick_ms", ours["pick_ms"].toDouble()}};
    for (const char* figure : {"load_ms", "frame_ms", "peak_mb"}) {
        figures[figure] = ours[figure].toDouble();
        figures[fmt::format("runtime_loader_{}", figure)] = theirs[figure].toDouble();
    }
    figures["load_speedup_same_material"] = theirs["load_ms"].toDouble() / ours["load_ms"].toDouble();
    figures["frame_speedup_same_material"] = theirs["frame_ms"].toDouble() / ours["frame_ms"].toDouble();
    figures["memory_ratio"] = ours["peak_mb"].toDouble() / theirs["peak_mb"].toDouble();
    figures["pick_vs_frame"] = ours["pick_ms"].toDouble() / ours["frame_ms"].toDouble();
    return figures;
}

/// Each figure as its median over the rounds: the loader's own time swings by a third between runs.
int Compare(const QString& path, QTemporaryDir& folder)
{
    std::map<std::string, std::vector<double>> rounds;
    for (int round = 0; round < Rounds; ++round) {
        const auto figures = Round(path, folder);
        if (figures.empty())
            return 1;
        for (const auto& [name, value] : figures)
            rounds[name].push_back(value);
    }
    for (const auto& [name, values] : rounds)
        Bench::Report("model." + name, Bench::Median(values));
    return 0;
}

int Run(int argc, char** argv)
{
    if (argc > 2)
        return Contend(argc, argv);

    const Testing::VirtualDisplay display;
    const QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString argument = QCoreApplication::arguments().value(1);
    if (argc == 2 && argument != "--check")
        return Compare(argument, folder);

    QFile file(folder.filePath("building.glb"));
    const int elements = argument == "--check" ? Bench::ElementsPerStorey : Elements;
    if (!file.open(QFile::WriteOnly) || file.write(Bench::GenerateBuilding(elements)) < 0 || !file.flush())
        throw std::runtime_error(file.errorString().toStdString());
    return Compare(file.fileName(), folder);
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
