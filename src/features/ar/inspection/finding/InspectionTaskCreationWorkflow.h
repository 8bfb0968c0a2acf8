#pragma once

#include "features/ar/inspection/finding/InspectionTaskCreationUI.h"
#include "features/ar/inspection/markers/InspectionMarkerData.h"

Q_MOC_INCLUDE("features/ar/inspection/markers/InspectionMarkerManager.h")

namespace Tillora {

class InspectionMarkerInteractable;
class InspectionMarkerManager;

/// Turns a confirmed marker into a backend task of type "finding", and keeps that task in step with the finding panel:
/// the task is made once a title is confirmed, then its position is written and the marker takes the id that the
/// backend gave it. After that, every edit, photo and removed photo is sent at once.
class InspectionTaskCreationWorkflow : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableTaskCreationWorkflow MEMBER enableTaskCreationWorkflow)
    Q_PROPERTY(Tillora::InspectionTaskCreationUI* taskCreationUI MEMBER taskCreationUI)
    Q_PROPERTY(Tillora::InspectionMarkerManager* markerManager MEMBER _markerManager)

public:
    enum class WorkflowMode { None, Creating, Editing };

    void Initialize(InspectionMarkerManager* markerManager) { _markerManager = markerManager; }
    /// False, and nothing happens, while task creation is off.
    bool OnMarkerPlacementConfirmed(const InspectionMarkerDataPtr& markerData);
    void OnMarkerSelected(InspectionMarkerInteractable* marker);
    void CancelWorkflow();
    /// Hides the panel and leaves everything else as it is.
    void ClosePanel();

    bool IsTaskCreationEnabled() const { return enableTaskCreationWorkflow; }
    bool IsWorkflowActive() const { return _mode != WorkflowMode::None; }
    WorkflowMode CurrentMode() const { return _mode; }
    quint64 CreatedTaskId() const { return _createdTaskId; }

    /// A finding was deleted from Edit mode.
    Event<> OnWorkflowCompleted;
    Event<> OnWorkflowCancelled;
    /// Creating the finding failed.
    Event<QString> OnWorkflowFailed;
    Event<> OnRepositionInCreateMode;
    Event<> OnRepositionInEditMode;

    bool enableTaskCreationWorkflow = true;
    Ref<InspectionTaskCreationUI> taskCreationUI;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void HandleTitleConfirmed(const QString& title);
    void HandleDetailsEndEdit(const QString& title, const QString& description);
    void HandlePhotoAdded(const MediaResult& media);
    void HandlePhotoRemoved(const QString& attachmentId);
    void HandleDelete();
    void HandleReposition();
    void HandleCancel();
    void HandleOutsideTap();
    void CleanupWorkflow();
    /// Begins a new piece of work with the panel; what an older one awaits is then stale.
    void StartRound(WorkflowMode mode);
    bool IsStale(int round) const { return IsDestroyed() || round != _round; }
    InspectionMediaGallery* Strip() const { return taskCreationUI ? taskCreationUI->mediaGallery.Get() : nullptr; }

    // InspectionTaskCreationRequests.cpp
    Async<> CreateTaskFromTitleAsync(QString title);
    Async<quint64> CreateTaskAsync(const QString& title) const;
    Async<bool> SetTaskPositionAsync(const InspectionMarkerData& marker, quint64 taskId) const;
    Async<> SyncMarkerIdWithBackendAsync(InspectionMarkerDataPtr marker, quint64 taskId) const;
    Async<> DeleteTaskAndFail(QString message, quint64 taskId, int round);
    void FinishCreation(quint64 taskId, const QString& title);
    Async<> AutoSaveEditAsync(QString title, QString description);
    Async<> AutoUploadPhotoAsync(MediaResult media);
    Async<std::optional<QString>> UploadAttachmentAsync(const MediaResult& media, quint64 taskId) const;
    Async<> DeleteAttachmentAsync(QString attachmentId, quint64 taskId) const;
    static Async<> DeleteCreatedTaskSilentlyAsync(quint64 taskId, QString warning);
    void HandleCreationFailed(const QString& message);
    static std::optional<QString> GetDefaultStatusName();
    static std::optional<QString> ResolveProjectID();

    WorkflowMode _mode = WorkflowMode::None;
    InspectionMarkerDataPtr _pendingMarkerData;
    Ref<InspectionMarkerInteractable> _editingMarker;
    QString _taskTitle;
    QString _taskDescription;
    quint64 _createdTaskId = 0;
    QString _lastSavedTitle;
    QString _lastSavedDescription;
    /// The backend may lack the last values: the next end of an edit sends them whatever they are.
    bool _unsaved = false;
    Ref<InspectionMarkerManager> _markerManager;

    int _round = 0;
    /// The round whose task is being created, if any.
    std::optional<int> _creatingRound;
    /// A title confirmed again while the task was being created.
    std::optional<QString> _titleDuringCreate;
    /// Counts the saves, so that only the last one's failure marks the values unsaved.
    int _saves = 0;
};

} // namespace Tillora
