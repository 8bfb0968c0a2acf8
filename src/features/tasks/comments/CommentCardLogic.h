/*
 * Holds the state of a comment's card for QML and reports what the user does with it. The card
 * saves and deletes nothing itself: it raises an event for the edited text and one for the long
 * press, and leaves the rest to the listener.
 */
#pragma once

#include "features/tasks/fields/EditedText.h"
#include "records/tasks/TaskParts.h"

namespace Tillora {

/// One comment. Its author can edit it in place, and delete it with a long press.
class CommentCardLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::EditedText* commentContent MEMBER commentContent)
    Q_PROPERTY(QString commenterFirstLetters MEMBER commenterFirstLetters NOTIFY changed)
    Q_PROPERTY(QString commenterFullName MEMBER commenterFullName NOTIFY changed)
    Q_PROPERTY(QString commentPostedTime MEMBER commentPostedTime NOTIFY changed)
    Q_PROPERTY(bool isMine MEMBER isMine NOTIFY changed)

public:
    void Setup(const CommentData& comment);
    Q_INVOKABLE void CommentCardHold() const;

    // Has to be set before `Setup`, which uses it without a check.
    Ref<EditedText> commentContent;
    CommentData cardCommentData;
    Event<QString> OnCommentEditEnd;
    Event<> OnDeleteComment;

private:
    void CommentEditEnd(const QString& text);
    void ResetCommentState(const CommentData& comment);

    QString commenterFirstLetters;
    QString commenterFullName;
    QString commentPostedTime;
    bool isMine = false;
};

} // namespace Tillora
