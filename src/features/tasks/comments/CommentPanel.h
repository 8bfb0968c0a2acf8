#pragma once

#include "engine/widgets/CardModel.h"
#include "engine/widgets/InputField.h"
#include "features/tasks/tabs/TaskTabPanel.h"
#include "records/Paging.h"
#include "records/tasks/TaskParts.h"
#include "toolkit/tracking/StoredValue.h"

Q_MOC_INCLUDE("features/tasks/details/TaskDetailsPage.h")

namespace Tillora {

class CommentCardLogic;
class TaskDetailsPage;

/// The comments of the open task, newest first, and the field in which a new one is written.
class CommentPanel : public Tillora::TaskTabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::TaskDetailsPage* taskDetailsPage MEMBER taskDetailsPage)
    Q_PROPERTY(Engine::InputField* writeCommentInputField MEMBER writeCommentInputField)
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)
    /// The list has arrived.
    Q_PROPERTY(bool loaded MEMBER loaded NOTIFY changed)

public:
    /// Posts what is in the write field, as the end of an edit does.
    Q_INVOKABLE void HandleEndEdit();
    /// Gives a comment that could not be posted back to the write field of its task.
    void RestoreDraft(quint64 taskId, const QString& content);
    /// The same while no panel is there: the panel of the task shows it when it opens.
    static void KeepDraft(quint64 taskId, const QString& content);
    /// An edit of a comment has failed.
    void ShowStoredComment(quint64 commentId, SaveOutcome outcome, const QString& sent) const;
    Engine::CardModel* Cards() { return &cards; }

signals:
    void commentAdded();

protected:
    void OnWake() override;
    void OnSliding(bool opening) override;
    void OnOpened() override;
    void OnClosed() override;
    quint64 ShownTask() const override { return TaskId(); }

private:
    quint64 TaskId() const;
    void ShowDraft();
    void InitializeCommentsPage(const Paginatable<CommentData>& page);
    void CreateCommentCard(const CommentData& comment, bool insertAtTop);
    CommentCardLogic* CardOf(quint64 commentId) const;
    void AddCreatedComment(const CommentData& comment);
    void RemoveDeletedComment(quint64 commentId);
    void HandleEditedComment(quint64 commentId, const QString& text) const;
    Async<> HandleDeleteComment(quint64 commentId);

    Ref<TaskDetailsPage> taskDetailsPage;
    Ref<Engine::InputField> writeCommentInputField;
    Engine::CardModel cards{this};
    bool loaded = false;
};

} // namespace Tillora
