#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"
#include "toolkit/pickers/tasks/TaskPickers.h"

namespace Tillora {

/// The labels of the open task: chips, and the picker that changes them. Without a task id, nothing is sent.
class LabelManagerUI : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::LabelsListViewManager* labelsListViewManager MEMBER labelsListViewManager)
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)

public:
    using Labels = std::vector<LabelData>;

    /// `allLabels` is the store's own list, which the picker reads anew whenever it opens.
    void Initialize(const Labels& allLabels, const Labels& selectedLabels, quint64 taskId);
    void Clear();
    void AddLabel(const LabelData& label);
    /// The backend has answered for the label: its chip, and the open picker, show whether the task has it.
    void ShowStored(quint64 labelId, const Labels& stored);
    Engine::CardModel* Cards() { return &existingCards; }

protected:
    void OnEnable() override;

private:
    void FillPicker();
    void HandleSelection(const Labels& selection);
    Async<> AskToRemove(quint64 labelId);
    void ApplySelection(const Labels& selection, bool raiseEvents);

    Ref<LabelsListViewManager> labelsListViewManager;
    Engine::CardModel existingCards{this};
    /// In the order of the chips.
    Labels currentSelectedLabels;
    const Labels* allAvailableLabels = nullptr;
    quint64 parentTaskId = 0;
    bool isInitialized = false;
};

} // namespace Tillora
