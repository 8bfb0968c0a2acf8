#pragma once

#include "engine/runtime/Event.h"
#include "records/tasks/TaskPriority.h"

namespace Tillora {

using PriorityLevel = std::shared_ptr<PriorityLevelData1>;

/// The look of the five task priorities.
struct PriorityData1 {
    PriorityData1();

    QString name = QStringLiteral("PriorityLevelData1");
    /// Once synchronised, a level's index is its TaskPriority.
    std::vector<PriorityLevel> Levels;
    PriorityLevel Critical;
    PriorityLevel High;
    PriorityLevel Medium;
    PriorityLevel Low;
    PriorityLevel Lowest;

    PriorityLevel GetData(TaskPriority type) const;
    std::vector<PriorityLevel> GetAllPriorityLevelData() const;
    void SyncLevelsList();
};

/// Looks priorities up in the asset that OptionsManager hands over at start-up.
class PriorityUtility {
public:
    static void Initialize(std::shared_ptr<PriorityData1> data);
    static void Reset();
    static bool CheckInitialized();

    /// The name of an icon; empty when there is none.
    static QString GetPrioritySprite(TaskPriority priority);
    /// Magenta when there is none.
    static QColor GetPriorityColor(TaskPriority priority);
    static PriorityLevel GetPriorityLevelData(TaskPriority priority);
    /// `lowest` unless the level is the asset's own object.
    static TaskPriority GetTaskPriorityFromLevelData(const PriorityLevel& levelData);
    static std::vector<PriorityLevel> GetAllPriorityLevelData();
    static std::shared_ptr<PriorityData1> GetDataAsset();

    /// A failure for the user to see. The notification queue listens.
    static Engine::Event<QString /*title*/, QString /*text*/> OnFailure;
};

} // namespace Tillora
