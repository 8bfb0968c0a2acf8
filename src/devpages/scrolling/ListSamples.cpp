/*
 * Fills two card lists with generated samples when enabled, and again one second after each pull
 * to refresh.
 */
#include "devpages/scrolling/ListSamples.h"

namespace Tillora {
namespace {

constexpr int BedCount = 2000;
constexpr int HouseCount = 30;
constexpr double ReloadSeconds = 1;

} // namespace

void SampleCard::Setup(const QString& newTitle, const QString& newNote)
{
    Set(title, newTitle);
    Set(note, newNote);
}

void ListSamples::OnEnable()
{
    Listen(pullToRefresh->OnRefresh, &ListSamples::Refresh);
    Fill();
}

void ListSamples::Fill()
{
    const QStringList notes{"Basil, sown last week.",
                            "Tomatoes. The drip line at the far end clogs, so flush it before the morning watering.",
                            ""};
    // The notes repeat in steps of three: index 4 becomes "Bed 5" with note 4 % 3 = 1, the long
    // one, and index 5 gets the empty note.
    beds.Reset([&] {
        for (int index = 0; index < BedCount; ++index)
            beds.Add<SampleCard>()->Setup(Format("Bed {0}", index + 1), notes[index % notes.size()]);
    });
    houses.Reset([&] {
        for (int index = 0; index < HouseCount; ++index)
            houses.Add<SampleCard>()->Setup(Format("House {0}", index + 1), {});
    });
}

void ListSamples::Refresh()
{
    After(ReloadSeconds, [this] {
        // The lists are rebuilt before the pull is reported as finished, so it ends with the new
        // cards in place.
        Fill();
        pullToRefresh->FinishRefresh();
    });
}

} // namespace Tillora
