// bench_tracker                    how well and how fast pictures are recognised in synthetic views
// bench_tracker REFERENCE PHOTO    where the reference's corners are in the photo

#include "Figures.h"
#include "engine/xr/recognition/Recognizer.h"
#include "engine/xr/views/SyntheticViews.h"

#include <QCoreApplication>
#include <QImageReader>

using namespace Engine::Recognition;
using namespace Testing;

namespace {

constexpr unsigned LibrarySize = 200;
constexpr unsigned SmallLibrarySize = 10;
// In metres, like the positions, which MeasureAccuracy multiplies by 1000 to get millimetres.
constexpr float PrintedWidth = 0.2f;

// Takes the nearest rank, rounded up: of 200 values the 190th, at index 189, and of a single value
// that one. No values give infinity, so that a recognizer which finds nothing cannot seem exact.
double Percentile95(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? qInf() : values[(values.size() * 95 + 99) / 100 - 1];
}

void MeasureAccuracy(const Recognizer& recognizer)
{
    std::vector<double> millimetres, degrees;
    int wrong = 0;
    // The second half of the posters is not in the library.
    for (unsigned poster = 0; poster < 2 * LibrarySize; ++poster) {
        const Shot shot = Shot::Random(poster);
        // The poster's number seeds the shot as well, so each run sees the same views. For posters
        // 200 to 399 any sighting is wrong, since no reference bears their number.
        for (const Sighting& sighting : recognizer.Find(shot.Take(Poster(poster)), Shot::FieldOfView)) {
            if (sighting.name != QString::number(poster)) {
                ++wrong;
            } else if (sighting.poseIsGood) {
                // A sighting with the right name but a poor pose counts neither as found nor as
                // wrong; it only lowers the recall.
                millimetres.push_back(1000 * sighting.position.distanceToPoint(shot.position));
                degrees.push_back(DegreesBetween(sighting.rotation, shot.rotation));
            }
        }
    }
    Bench::Report("tracker.recall", double(millimetres.size()) / LibrarySize);
    Bench::Report("tracker.wrong", wrong);
    Bench::Report("tracker.p95_mm", Percentile95(millimetres));
    Bench::Report("tracker.p95_deg", Percentile95(degrees));
}

void MeasureSpeed(const Recognizer& large, const Recognizer& small)
{
    constexpr unsigned Views = 40;
    double largeMs = 0;
    double smallMs = 0;
    for (unsigned view = 0; view < Views; ++view) {
        // Only posters 0 to 9 are shown, which both libraries know. The 40 views show each of them
        // four times, each time in another shot, and both recognizers get the same frame.
        const QImage frame = Shot::Random(view).Take(Poster(view % SmallLibrarySize));
        largeMs += Bench::Milliseconds([&] { large.Find(frame, Shot::FieldOfView); });
        smallMs += Bench::Milliseconds([&] { small.Find(frame, Shot::FieldOfView); });
    }
    Bench::Report("tracker.frame_ms", largeMs / Views);
    // A ratio of the summed times, so slow frames weigh more than they would in a mean of ratios.
    Bench::Report("tracker.200_vs_10", largeMs / smallMs);
}

int MeasureAll()
{
    std::vector<ReferencePtr> references;
    for (unsigned poster = 0; poster < LibrarySize; ++poster)
        references.push_back(Learn(QString::number(poster), Poster(poster), PrintedWidth));
    const Recognizer recognizer(references);
    MeasureAccuracy(recognizer);
    // The small library shares the first ten references with the large one, the same ten that
    // MeasureSpeed shows.
    MeasureSpeed(recognizer, Recognizer({references.begin(), references.begin() + SmallLibrarySize}));
    return 0;
}

int Fail(const QString& reason)
{
    fmt::print(stderr, "{}\n", reason.toStdString());
    return 1;
}

QImage Read(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the corners refer to the upright picture.
    reader.setAutoTransform(true);
    // Goes by the content, so a wrong file extension does no harm.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

int Locate(const QString& referencePath, const QString& photoPath)
{
    const QImage picture = Read(referencePath);
    const QImage photo = Read(photoPath);
    if (picture.isNull() || photo.isNull())
        return Fail("Cannot read " + (picture.isNull() ? referencePath : photoPath));
    const ReferencePtr reference = Learn("reference", picture, PrintedWidth);
    if (!reference)
        return Fail("The reference has too few features to be recognised");
    // Only the corners in the photo are used from the result, not the pose.
    const auto sightings = Recognizer({reference}).Find(photo, Shot::FieldOfView);
    if (sightings.empty())
        return Fail("The reference is not in the photo");

    // Flattened to x,y,x,y and so on, to print as one comma-separated line.
    std::vector<double> numbers;
    for (const QPointF corner : sightings.front().corners)
        numbers.insert(numbers.end(), {corner.x(), corner.y()});
    fmt::print("tracker.corners={:.2f}\n", fmt::join(numbers, ","));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2)
        return Locate(arguments[0], arguments[1]);
    // No arguments run the whole measurement; one, or more than two, end with the usage and exit
    // code 1.
    return arguments.isEmpty() ? MeasureAll() : Fail("Usage: scripts/bench tracker [REFERENCE PHOTO]");
}
