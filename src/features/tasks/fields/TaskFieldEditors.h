#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/tasks/TaskData.h"
#include "toolkit/pickers/people/PeoplePickers.h"
#include "toolkit/pickers/site/SitePickers.h"
#include "toolkit/pickers/tasks/TaskPickers.h"

// The lists given to these editors are the store's own: a picker reads its list anew whenever it opens.
namespace Tillora {

/// One value of the open task, which a picker changes. A pick of another value is saved at once, unless the task has
/// no id yet; the open task takes it once the backend has. Values are told apart by a key, since two may read the same.
class TaskFieldEditor : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString valueText MEMBER valueText NOTIFY changed)
    Q_PROPERTY(bool hasValue READ HasValue NOTIFY changed)

public:
    bool HasValue() const { return !key.isEmpty(); }
    /// Whether this value, as an update sends it, is the one shown.
    bool Shows(const std::optional<QString>& sent) const { return key == sent.value_or(QString()); }
    /// It shows a value that the user picked, rather than the one it was given.
    bool ShowsPick() const { return key != givenKey; }
    void Clear();

    QString valueText;

protected:
    /// Shows the current value, and takes it as saved.
    void Load(quint64 taskId);
    /// Shows the current value, which was just picked. True when it is to be saved.
    bool TakePick();
    void Save(const UpdateTaskPayloadInput& payload) const;

    virtual void Forget() = 0;
    /// Empty for no value.
    virtual QString Key() const = 0;
    virtual QString Text() const = 0;

    bool isInitialized = false;

private:
    void Show();

    quint64 parentTaskId = 0;
    QString key;
    QString givenKey;
};

class AssigneeManagerUI : public Tillora::TaskFieldEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AssigneeListViewManager* listViewManager MEMBER listViewManager)

public:
    void Initialize(const std::vector<Member>& allMembers, std::optional<Member> initial, quint64 taskId);

private:
    void OnEnable() override;
    void Pick(const std::optional<Member>& member);
    void Forget() override { currentAssignee.reset(); }
    QString Key() const override { return currentAssignee ? currentAssignee->Id : QString(); }
    QString Text() const override;

    Ref<AssigneeListViewManager> listViewManager;
    std::optional<Member> currentAssignee;
    const std::vector<Member>* allAvailableMembers = nullptr;
};

class StatusManagerUI : public Tillora::TaskFieldEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::StatusListViewManager* listViewManager MEMBER listViewManager)

public:
    void Initialize(const std::vector<TaskStatusData>& allStatuses, std::optional<TaskStatusData> initial,
                    quint64 taskId);

private:
    void OnEnable() override;
    void Pick(const std::optional<TaskStatusData>& status);
    void Forget() override { currentStatus.reset(); }
    QString Key() const override { return currentStatus ? currentStatus->Name : QString(); }
    QString Text() const override { return currentStatus ? currentStatus->Name : "Select Status"; }

    Ref<StatusListViewManager> listViewManager;
    std::optional<TaskStatusData> currentStatus;
    const std::vector<TaskStatusData>* allAvailableStatuses = nullptr;
};

class FacilityManagerUI : public Tillora::TaskFieldEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::FacilityListViewManager* listViewManager MEMBER listViewManager)

public:
    void Initialize(const std::vector<ProjectData>& allFacilities, std::optional<ProjectData> initial, quint64 taskId);

private:
    void OnEnable() override;
    void Pick(const std::optional<ProjectData>& facility);
    void Forget() override { currentFacility.reset(); }
    QString Key() const override { return currentFacility ? currentFacility->Id : QString(); }
    QString Text() const override { return currentFacility ? currentFacility->Name : "Select Facility"; }

    Ref<FacilityListViewManager> listViewManager;
    std::optional<ProjectData> currentFacility;
    const std::vector<ProjectData>* allAvailableFacilities = nullptr;
};

class PriorityManagerUI : public Tillora::TaskFieldEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::PriorityListViewManager* listViewManager MEMBER listViewManager)
    Q_PROPERTY(QString priorityImage READ PriorityImage NOTIFY changed)
    Q_PROPERTY(QColor priorityColor READ PriorityColor NOTIFY changed)

public:
    void Initialize(TaskPriority initial, quint64 taskId);
    QString PriorityImage() const;
    QColor PriorityColor() const;

private:
    void OnEnable() override;
    void Pick(const PriorityLevel& level);
    void Forget() override { currentPriority = TaskPriority::medium; }
    QString Key() const override;
    QString Text() const override;

    Ref<PriorityListViewManager> listViewManager;
    TaskPriority currentPriority = TaskPriority::medium;
};

} // namespace Tillora
