// Walks through the organization, task, AR (with a field inspection) and model scenes round after round, and compares
// the memory and the event handlers after the last round with those after the first fifth.
// `scripts/bench soak [ROUNDS]`

#include "Figures.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "journeys/support/ARJourney.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>

#include <fstream>
#include <unistd.h>

namespace {

using namespace Tillora;

double ResidentMegabytes()
{
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

class Soak : public Testing::ARJourney {
public:
    void Run(int rounds)
    {
        SetUp();
        // The captured log would itself grow; only the line that ends the viewer's start is of interest.
        Log::SetSink([this](Log::Level, const QString& line) {
            if (line.contains("Populated tasks panel"))
                viewerReady = true;
        });
        StartSignedIn();
        Clock::SetTimeScale(4);

        const auto early = After(rounds / 5);
        const auto late = After(rounds - rounds / 5);
        Bench::Report("soak.early_mb", early.megabytes);
        Bench::Report("soak.late_mb", late.megabytes);
        Bench::Report("soak.memory_growth", late.megabytes / early.megabytes);
        Bench::Report("soak.handlers", early.handlers);
        Bench::Report("soak.handler_growth", late.handlers - early.handlers);
        QuitApp();
    }

private:
    struct Reading {
        double megabytes;
        double handlers;
    };

    Reading After(int rounds)
    {
        while (rounds-- > 0)
            TestBody();
        return {ResidentMegabytes(), static_cast<double>(Engine::EventBase::TotalHandlerCount())};
    }

    void TestBody() override
    {
        Tap("Tasks");
        Tap("Service the irrigation pump");
        See("Task #*");

        Tap("AR");
        WaitForAR();
        Scan(1);
        Tap("Field Inspection");
        Tap("Inspect the tomato rows");
        WaitUntil("the findings",
                  [] { return Find<InspectionMarkerManager>()->Spawner().SpawnedMarkers().size() == 2; });
        Tap("Return");
        See("Scan");

        Tap("Organization");
        Tap("Tomato Greenhouse");
        viewerReady = false;
        Tap("Show model of Main Hall");
        WaitUntil("the model", [this] { return viewerReady.load(); });
        Tap("Back");
        TakeToasts();
        See("Menu");
        WaitUntilLoaded();
        sandbox.ClearRequests();
    }

    std::atomic<bool> viewerReady = false;
};

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 100;
    const Testing::VirtualDisplay display;
    Application::Prepare();
    const QGuiApplication application(argc, argv);
    try {
        Soak().Run(rounds);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
