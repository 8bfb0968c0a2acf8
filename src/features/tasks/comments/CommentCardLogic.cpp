/*
 * Shows one comment and follows an edit of it through to the saved text. A valid edit is marked as
 * sent and raised to the listener; when the completed update comes back over the bus, the card
 * with the same id marks it as saved.
 */
#include "features/tasks/comments/CommentCardLogic.h"

#include "core/EventBus.h"
#include "core/SessionRecords.h"
#include "core/TimeWatch.h"
#include "core/text/TimeUtils.h"

namespace Tillora {
namespace {

QString Initial(const QString& name)
{
    // A character outside the basic plane takes two UTF-16 units, and taking one would cut it in
    // half. An empty name gives an empty initial.
    return name.left(!name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1).toUpper();
}

} // namespace

void CommentCardLogic::Setup(const CommentData& comment)
{
    cardCommentData = comment;
    const User author = comment.Author.value_or(User());
    Set(commenterFirstLetters, Initial(author.FirstName) + Initial(author.LastName));
    Set(commenterFullName, author.FirstName + ' ' + author.LastName);
    TimeWatch::Of(*this).Watch(
        [this, posted = comment.CreatedAt] { Set(commentPostedTime, "about " + TimeUtils::GetTimeAgo(posted)); });
    Set(isMine, IsAuthorMe(comment));

    commentContent->Show(comment.Content);
    // `AddUnique` lets `Setup` run again on the same card without handling an event twice.
    commentContent->OnEdited.AddUnique(this, &CommentCardLogic::CommentEditEnd);
    Bus().TaskEvents.UpdateTaskCommentCompleted.AddUnique(this, &CommentCardLogic::ResetCommentState);
}

void CommentCardLogic::CommentEditEnd(const QString& text)
{
    // Invalid text is put back and not raised, so listeners get valid edits alone.
    if (!commentContent->Validator()->IsValid())
        return commentContent->Revert();
    commentContent->MarkSent();
    OnCommentEditEnd.Raise(text);
}

void CommentCardLogic::ResetCommentState(const CommentData& comment)
{
    if (comment.Id == cardCommentData.Id)
        commentContent->MarkSaved(comment.Content);
}

void CommentCardLogic::CommentCardHold() const
{
    Log::Info("im holding the card");
    OnDeleteComment.Raise();
}

} // namespace Tillora
