/*
 * Shows the comments of the selected task as cards and takes new ones from the write field.
 * Requests go out on the event bus, and the answers come back through handlers that are subscribed
 * from opening to closing. Text that could not be posted is kept per task in the data store, not
 * in the panel, so it is still there when the panel opens again.
 */
#include "features/tasks/comments/CommentPanel.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/SessionRecords.h"
#include "features/tasks/comments/CommentCardLogic.h"
#include "features/tasks/details/TaskDetailsPage.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

std::map<quint64, QString>& Drafts()
{
    return Data().TaskRelatedData.CommentDrafts;
}

/// What was given back comes first, above what the user has written since.
QString Joined(const QString& givenBack, const QString& newer)
{
    // Giving back "a" when "b" was typed since makes "a", a line break and "b"; with nothing
    // newer, no line break is left at the end.
    return newer.isEmpty() ? givenBack : givenBack + '\n' + newer;
}

} // namespace

void CommentPanel::OnWake()
{
    writeCommentInputField->OnEndEdit.Add(this, &CommentPanel::HandleEndEdit);
}

void CommentPanel::OnSliding(bool opening)
{
    Log::Info("{0}",
              opening ? "Opening Comments Panel with panel open False" : "Closing Comments Panel with panel open True");
}

void CommentPanel::OnOpened()
{
    auto& events = Bus().TaskEvents;
    // Subscribing comes before the request below, so that its answer finds the handler in place.
    events.RetrieveTaskCommentsCompleted.AddUnique(this, &CommentPanel::InitializeCommentsPage);
    events.CreateTaskCommentCompleted.AddUnique(this, &CommentPanel::AddCreatedComment);
    events.DeleteTaskCommentCompleted.AddUnique(this, &CommentPanel::RemoveDeletedComment);
    Load()->Begin();
    events.RetrieveTaskComments.Raise(TaskId());
    ShowDraft();
}

void CommentPanel::OnClosed()
{
    auto& events = Bus().TaskEvents;
    events.RetrieveTaskCommentsCompleted.RemoveAll(this);
    events.CreateTaskCommentCompleted.RemoveAll(this);
    events.DeleteTaskCommentCompleted.RemoveAll(this);
    if (loaded)
        Log::Info("End of comment panel handling");
    cards.Clear();
    Load()->Begin();
    Set(loaded, false);
    if (writeCommentInputField) {
        writeCommentInputField->Deactivate();
        writeCommentInputField->SetText({});
    }
}

quint64 CommentPanel::TaskId() const
{
    return taskDetailsPage ? taskDetailsPage->GetSelectedTaskID() : 0;
}

void CommentPanel::HandleEndEdit()
{
    // Text and validity are read before the field is emptied. The draft is erased before the
    // request is raised, because a post that fails may come back through RestoreDraft, and the
    // entry made there must not be wiped afterwards.
    const QString text = writeCommentInputField->Text();
    const bool valid = writeCommentInputField->GetComponent<InputFieldValidator>()->IsValid();
    writeCommentInputField->SetText({});
    Drafts().erase(TaskId());
    if (valid)
        Bus().TaskEvents.CreateTaskComment.Raise(TaskId(), text);
}

void CommentPanel::RestoreDraft(quint64 taskId, const QString& content)
{
    if (!IsPanelOpen() || taskId != TaskId())
        return KeepDraft(taskId, content);
    // The entry is replaced, not joined to its old content, because the field already holds that
    // content with the user's later changes: if the field shows "a" and "b" is given back, "b" is
    // stored above a single "a".
    Drafts()[taskId] = Joined(content, writeCommentInputField->Text());
    ShowDraft();
}

void CommentPanel::KeepDraft(quint64 taskId, const QString& content)
{
    QString& draft = Drafts()[taskId];
    draft = Joined(content, draft);
}

void CommentPanel::ShowStoredComment(quint64 commentId, SaveOutcome outcome, const QString& sent) const
{
    if (auto* card = CardOf(commentId))
        card->commentContent->Answer(outcome, sent);
}

void CommentPanel::ShowDraft()
{
    // A lookup with find adds no empty entry for a task without a draft, as operator[] would.
    if (const auto draft = Drafts().find(TaskId()); draft != Drafts().end())
        writeCommentInputField->SetText(draft->second);
}

void CommentPanel::InitializeCommentsPage(const Paginatable<CommentData>& page)
{
    // A comment that was posted while the list was on its way has its card already, and may be missing from the list.
    for (const auto& comment : page.Items) {
        if (!CardOf(comment.Id))
            CreateCommentCard(comment, false);
    }
    // The cards are counted, not the page's items: a comment posted meanwhile has a card even if
    // the page came back empty.
    Load()->Succeed(cards.Count() == 0);
    Set(loaded, true);
}

void CommentPanel::CreateCommentCard(const CommentData& comment, bool insertAtTop)
{
    auto* card = cards.Insert<CommentCardLogic>(insertAtTop ? 0 : cards.Count());
    card->Setup(comment);
    // Comments by others get no edit or delete handler.
    if (!IsAuthorMe(comment))
        return;
    const quint64 commentId = comment.Id;
    card->OnCommentEditEnd.Add(this, [this, commentId](const QString& text) { HandleEditedComment(commentId, text); });
    card->OnDeleteComment.Add(this, [this, commentId] { HandleDeleteComment(commentId); });
}

CommentCardLogic* CommentPanel::CardOf(quint64 commentId) const
{
    return cards.Find<CommentCardLogic>([commentId](const auto& card) { return card.cardCommentData.Id == commentId; });
}

void CommentPanel::AddCreatedComment(const CommentData& comment)
{
    if (!CardOf(comment.Id))
        CreateCommentCard(comment, true);
    emit commentAdded();
}

void CommentPanel::RemoveDeletedComment(quint64 commentId)
{
    cards.Remove(CardOf(commentId));
}

void CommentPanel::HandleEditedComment(quint64 commentId, const QString& text) const
{
    Bus().TaskEvents.UpdateTaskComment.Raise(TaskId(), commentId, text);
}

Async<> CommentPanel::HandleDeleteComment(quint64 commentId)
{
    // Read before the dialog, since another task may be selected by the time the user answers, and
    // the comment belongs to this one.
    const quint64 taskId = TaskId();
    if (co_await Confirm("Delete Comment", "Do you want to delete this comment?"))
        Bus().TaskEvents.DeleteTaskComment.Raise(taskId, commentId);
}

} // namespace Tillora
