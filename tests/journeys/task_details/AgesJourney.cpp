#include "DetailsJourney.h"
#include "features/tasks/attachments/ThumbnailCard.h"
#include "features/tasks/comments/CommentCardLogic.h"

namespace Testing {
namespace {

using namespace Tillora;

/// A task's page left open while the phone's clock goes on.
class TaskAges : public DetailsJourney {
protected:
    /// Sets the phone's clock to `seconds` after `since`.
    static void SetClock(quint64 since, qint64 seconds)
    {
        Clock::SetNow(QDateTime::fromSecsSinceEpoch(qint64(since) + seconds, Qt::UTC));
    }

    template<class Card>
    static const Card& First()
    {
        const auto cards = Engine::Node::Root()->GetComponentsInChildren<Card>();
        if (cards.empty())
            throw std::runtime_error("no card");
        return *cards.front();
    }
};

// The age of a comment and of an attachment stood still for as long as the page stayed open.
TEST_F(TaskAges, TheAgesOfCommentsAndAttachmentsGrowWhileThePageStaysOpen)
{
    OpenTasks();
    OpenTask(101);
    Tap("Comments");
    See("about *");
    const auto& comment = First<CommentCardLogic>();
    const quint64 posted = comment.cardCommentData.CreatedAt;
    SetClock(posted, 10);
    See("about * seconds ago");
    SetClock(posted, 2 * 3600);
    See("about 2 hours ago");
    Screenshot("comments-two-hours-on");

    Tap("Attachments");
    WaitUntilLoaded();
    const auto& attachment = First<ThumbnailCard>();
    const quint64 uploaded = attachment.Attachment().UpdatedAt;
    SetClock(uploaded, 5 * 60 + 1);
    WaitUntil("the attachment's age", [&] { return attachment.property("uploadDateText") == "5 minutes ago"; });
    SetClock(uploaded, 3 * 86400);
    WaitUntil("the attachment's age", [&] { return attachment.property("uploadDateText") == "3 days ago"; });
}

} // namespace
} // namespace Testing
