/*
 * Keeps one asset for the whole process and answers from it which icon, colour and level belong to
 * a priority. Initialize must run first; until then, and again after Reset, lookups log an error
 * and return fallback values. Forward lookups read the asset's named levels, while the reverse
 * lookup uses a level's position in the Levels list that SyncLevelsList fills.
 */
#include "core/settings/PriorityUtility.h"

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

namespace {

// Holds a share in the asset, which therefore lives on here even if its provider lets go of it.
std::shared_ptr<PriorityData1> settings;

// QColor ignores the alpha of a QRgb and makes the colour opaque, so six digits are enough:
// 0xFF7452 is red 255, green 116, blue 82.
PriorityLevel MakeLevel(const char* name, QRgb color, const char* icon)
{
    return std::make_shared<PriorityLevelData1>(PriorityLevelData1{name, QColor(color), icon});
}

PriorityLevel LevelOrWarn(TaskPriority priority)
{
    const auto level = PriorityUtility::GetPriorityLevelData(priority);
    // Without an asset the error is already logged, and reading the asset's name would dereference
    // null.
    if (settings && !level) {
        Log::Warning("Could not find matching PriorityLevelData for priority type: {0} in asset '{1}'.",
                     Engine::EnumName(priority), settings->name);
    }
    return level;
}

} // namespace

PriorityData1::PriorityData1()
    : Critical(MakeLevel("Critical", 0xFF7452, "keyboard_double_arrow_up"))
    , High(MakeLevel("High", 0xFF8F73, "keyboard_arrow_up"))
    , Medium(MakeLevel("Medium", 0xFFAB00, "drag_handle"))
    , Low(MakeLevel("Low", 0x2684FF, "keyboard_arrow_down"))
    , Lowest(MakeLevel("Lowest", 0x0065FF, "keyboard_double_arrow_down"))
{
}

// Reads the named members, not Levels, so it also works before SyncLevelsList has run.
PriorityLevel PriorityData1::GetData(TaskPriority type) const
{
    switch (type) {
    case TaskPriority::critical:
        return Critical;
    case TaskPriority::high:
        return High;
    case TaskPriority::medium:
        return Medium;
    case TaskPriority::low:
        return Low;
    case TaskPriority::lowest:
        return Lowest;
    }
    // Reached only by a value that has no case above. The null result makes callers use their
    // fallbacks.
    Log::Error("PriorityType {0} not handled in PriorityData.GetData!", Engine::EnumName(type));
    return nullptr;
}

std::vector<PriorityLevel> PriorityData1::GetAllPriorityLevelData() const
{
    // Erases from a copy, because a gap in Levels has to stay for the later indices to remain
    // right.
    auto present = Levels;
    std::erase(present, nullptr);
    return present;
}

void PriorityData1::SyncLevelsList()
{
    // The order must match TaskPriority, from Critical at 0 to Lowest at 4. The list holds the
    // pointers of this moment, so replacing a member later needs another call.
    Levels = {Critical, High, Medium, Low, Lowest};
}

Event<QString, QString> PriorityUtility::OnFailure;

void PriorityUtility::Initialize(std::shared_ptr<PriorityData1> data)
{
    if (!data) {
        Log::Error("PriorityUtility cannot be initialized with null PriorityData!");
        return;
    }
    // The argument is empty after the move, so the code below works on the stored pointer.
    settings = std::move(data);
    settings->SyncLevelsList();
    Log::Info("PriorityUtility Initialized successfully!");
}

void PriorityUtility::Reset()
{
    settings.reset();
}

bool PriorityUtility::CheckInitialized()
{
    if (!settings)
        Log::Error("PriorityUtility has not been initialized! Call PriorityUtility.Initialize() first.");
    return settings != nullptr;
}

QString PriorityUtility::GetPrioritySprite(TaskPriority priority)
{
    const auto level = LevelOrWarn(priority);
    if (!level)
        return {};
    // A missing icon name is only logged; the caller still gets the empty string.
    if (level->PrioritySprite.isEmpty()) {
        Log::Warning("PrioritySprite field is NULL for priority '{0}' within the '{1}' asset.",
                     Engine::EnumName(priority), settings->name);
    }
    return level->PrioritySprite;
}

QColor PriorityUtility::GetPriorityColor(TaskPriority priority)
{
    const auto level = LevelOrWarn(priority);
    return level ? level->PriorityColor : QColor(Qt::magenta);
}

PriorityLevel PriorityUtility::GetPriorityLevelData(TaskPriority priority)
{
    return CheckInitialized() ? settings->GetData(priority) : nullptr;
}

TaskPriority PriorityUtility::GetTaskPriorityFromLevelData(const PriorityLevel& levelData)
{
    if (!CheckInitialized())
        return TaskPriority::lowest;
    // Only a null level raises OnFailure; the other fallbacks in this method are just logged.
    if (!levelData) {
        Log::Error("PriorityLevelData1 is null!");
        OnFailure.Raise("GetTaskPriorityFromLevelData", "PriorityLevelData1 is null!");
        return TaskPriority::lowest;
    }
    const auto& levels = settings->Levels;
    // Compares pointers, not contents, so a copy with equal fields is not found. The asset's own
    // Medium is found at index 2, which is cast to the priority.
    if (const auto found = std::ranges::find(levels, levelData); found != levels.end())
        return static_cast<TaskPriority>(found - levels.begin());
    Log::Warning("Could not find matching TaskPriority for PriorityLevelData: {0} in asset '{1}'.", levelData->Name,
                 settings->name);
    return TaskPriority::lowest;
}

std::vector<PriorityLevel> PriorityUtility::GetAllPriorityLevelData()
{
    if (!CheckInitialized())
        return {};
    // This loop only reports gaps; the asset's method called below filters them out.
    for (const auto& level : settings->Levels) {
        if (!level) {
            Log::Warning("PriorityUtility.GetAllPriorityLevelData found a null entry in _settings.Levels. "
                         "This shouldn't happen after SyncLevelsList.");
        }
    }
    return settings->GetAllPriorityLevelData();
}

std::shared_ptr<PriorityData1> PriorityUtility::GetDataAsset()
{
    return CheckInitialized() ? settings : nullptr;
}

} // namespace Tillora
