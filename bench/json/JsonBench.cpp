// Reading an answer of 20,000 tasks into records, against a bare parse of the same text.

#include "Figures.h"
#include "engine/json/Json.h"
#include "records/tasks/DashboardOperations.h"

#include <boost/json/parse.hpp>
#include <malloc.h>

using namespace Tillora;
namespace Json = Engine::Json;

namespace {

constexpr std::size_t TaskCount = 20'000;
constexpr int Runs = 9;

User Person(std::size_t number)
{
    const QString digits = QString::number(100 + number % 50);
    return {"5f0c1a52-7c1e-4b7a-9d55-000000000" + digits, "worker" + digits + "@farm.example", "worker" + digits,
            "Marta", "Søndergaard"};
}

TaskData Task(std::size_t number)
{
    TaskData task{
        .Id = 9'007'199'254'740'993 + number,
        .Reporter = Person(number),
        .Assignee = Person(number + 7),
        .Title = QString("Check the drip line in row %1").arg(number),
        .Description = "Flush the filter, walk the row and replace every emitter that is blocked.",
        .StatusName = "In Progress",
        .Priority = static_cast<TaskPriority>(number % 5),
        .PercentComplete = 37.5f,
        .DueTime = 1'800'000'000 + number,
        .CreatedAt = 1'790'000'000,
        .UpdatedAt = 1'795'000'000,
        .ProjectID = "0b9d6c1e-3f42-4c0a-8a11-000000000001",
    };
    if (number % 10 == 0) {
        task.Type = TaskType::finding;
        const auto& marker = task.SceneObjects.emplace_back(std::make_shared<SceneObjectData>());
        marker->id = "7e2f9b30-1d6a-4e8c-b2c4-000000000001";
        marker->SetTransformMatrix({});
    }
    return task;
}

QByteArray Answer()
{
    Paginatable<TaskData> page;
    for (std::size_t number = 0; number < TaskCount; ++number)
        page.Items.push_back(Task(number));
    return Json::Write(RetrieveTasksResponseData{page}, Json::Layout::Compact);
}

/// Page faults can cost more than the reading itself, so both sides get the same kind of memory: all of it fresh from
/// the system, or all of it used before.
enum class Memory { Fresh, Reused };

/// Freeing the result is not timed.
template<class Read>
double MedianMilliseconds(Memory memory, Read read)
{
    return Bench::Median(Runs, [&] {
        if (memory == Memory::Fresh)
            malloc_trim(0);
        decltype(read()) result;
        return Bench::Milliseconds([&] { result = read(); });
    });
}

} // namespace

int main()
{
    mallopt(M_MMAP_MAX, 0); // freed memory stays with the process until it is trimmed
    mallopt(M_TRIM_THRESHOLD, -1);

    const QByteArray answer = Answer();
    const auto bareParse = [&] { return boost::json::parse({answer.data(), std::size_t(answer.size())}); };
    const auto readRecords = [&] { return Json::Read<RetrieveTasksResponseData>(answer); };
    if (readRecords().Tasks.value().Items.at(TaskCount - 1).Title != Task(TaskCount - 1).Title)
        return 1;

    Bench::Report("json.megabytes", static_cast<double>(answer.size()) / 1e6);
    for (const auto& [memory, suffix] : {std::pair(Memory::Reused, ""), {Memory::Fresh, "_fresh_memory"}}) {
        const double parse = MedianMilliseconds(memory, bareParse);
        const double records = MedianMilliseconds(memory, readRecords);
        Bench::Report(fmt::format("json.parse_ms{}", suffix), parse);
        Bench::Report(fmt::format("json.records_ms{}", suffix), records);
        Bench::Report(fmt::format("json.records_vs_parse{}", suffix), records / parse);
    }
}
