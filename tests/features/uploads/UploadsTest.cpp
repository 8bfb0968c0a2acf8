/*
 * Follows attachments from being picked to being ready. The first fixture stands in for the
 * backend on the bus: it collects the policy requests that the batch handler raises and answers
 * them by hand, which makes the batch limits countable. The second runs the controller and the
 * upload tracker against the sandbox, where a policy request leads to a pending entry, then a
 * post, then polling until the file is ready. Both check that the end of a session stops the work
 * and leaves nothing to the next user.
 */
#include "core/EventBus.h"
#include "features/tasks/attachments/AttachmentStateTrackingManager.h"
#include "features/tasks/attachments/BatchPolicyHandler.h"
#include "features/tasks/controller/TaskScreenManager.h"
#include "support/BackendTest.h"

#include <QFile>

namespace Tillora {
namespace {

class Batches : public Testing::CoreTest {
protected:
    Batches()
    {
        Bus().TaskEvents.CreateAttachmentWithPolicy.Add(
            globals.Get(), [this](const MediaResult& file, quint64 taskId) { asked.emplace_back(file, taskId); });
    }

    void Pick(quint64 taskId, int count)
    {
        // The names count on across tasks and calls, so a file name is never repeated within a
        // test.
        for (int number = 0; number < count; ++number)
            batches->AddMediaPending(taskId, {{.FileName = QString::number(++picked)}});
        batches->StartProcessingBatches(taskId);
    }

    /// Fails the oldest requests, and gives the number of those that are then open.
    std::size_t Answer(int count)
    {
        for (; count > 0; --count) {
            // Copied and removed before the answer is raised, because the handler may raise new
            // requests from inside that call, and those are added to the same queue.
            const auto [file, taskId] = asked.front();
            asked.pop_front();
            // An empty policy is a failure, yet it has to free its place in the batch just as a
            // success would.
            Bus().TaskEvents.CreateAttachmentWithPolicyCompleted.Raise(std::nullopt, file, taskId);
        }
        return asked.size();
    }

    BatchPolicyHandler* batches = Spawn<BatchPolicyHandler>();
    std::deque<std::pair<MediaResult, quint64>> asked;
    int picked = 0;
};

TEST_F(Batches, FiveGoOutAtATimeAndAnotherTaskFollowsTheRun)
{
    // Task 1 gets 12 files in two picks, around one for task 2. They go out as 5, 5 and 2, and
    // then comes the file of task 2.
    Pick(1, 9);
    Pick(2, 1);
    Pick(1, 3);
    EXPECT_EQ(asked.size(), 5u);
    // Four of five are answered and nothing new goes out: a batch is waited for as a whole, not
    // topped up one by one.
    EXPECT_EQ(Answer(4), 1u);
    Bus().TaskEvents.CreateAttachmentWithPolicyCompleted.Raise(std::nullopt, asked.front().first, 2);
    EXPECT_EQ(asked.size(), 1u) << "the same file of another task ends no wait";
    EXPECT_EQ(Answer(1), 5u);
    EXPECT_EQ(Answer(5), 2u);
    ASSERT_EQ(Answer(2), 1u);
    EXPECT_EQ(asked.front().second, 2u);
    EXPECT_EQ(Answer(1), 0u);

    // The earlier run has ended with nothing left, so a new pick has to start one of its own.
    Pick(3, 1);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(Batches, ALogOutEndsTheRunAndDropsWhatWasPicked)
{
    // Five go out and two of task 1 stay behind, besides the one of task 2. Those three are what
    // the end of the session has to drop.
    Pick(1, 7);
    Pick(2, 1);
    Bus().Networking.OnSessionEnded.Raise();
    EXPECT_EQ(Answer(5), 0u) << "neither the rest of the task nor the next task goes out";

    Pick(3, 1);
    ASSERT_EQ(asked.size(), 1u) << "the next user's pick goes out at once";
    EXPECT_EQ(asked.front().second, 3u);
}

class Uploads : public Testing::BackendTest {
protected:
    Uploads()
    {
        globals->BatchPolicyHandler = Spawn<BatchPolicyHandler>();
        Spawn<TaskScreenManager>();
        Spawn<AttachmentStateTrackingManager>();
        Bus().TaskEvents.UploadAttachmentCompleted.Add(globals.Get(), [this] { ++posted; });
        Bus().TaskEvents.RetrieveTaskAttachments.Add(globals.Get(), [this] { ++polls; });
    }

    void Upload(const QString& name, const QByteArray& content = "content")
    {
        QFile file(dataFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        const auto count = Pending().size();
        // Closing writes out what QFile still buffers. The upload reads the file by its path, so
        // this has to come before the event.
        file.close();
        Bus().TaskEvents.CreateAttachmentWithPolicy.Raise({file.fileName(), name, "text/plain"}, 104);
        // Waits for the pending entry and not for the post, so a test can act on a file that is
        // still in the queue.
        ASSERT_TRUE(WaitUntil([&] { return Pending().size() > count; }));
    }

    // Indexing makes an empty queue if the task has none yet, so the size can be read before the
    // first upload.
    static std::deque<AttachmentData>& Pending() { return Data().PendingAttachments[104]; }

    int posted = 0;
    int polls = 0;
};

TEST_F(Uploads, PollingOutlastsAFailedQueryAndStopsWhenAllAreReady)
{
    // Every real query fails, so the answers that change the pending list are those the test
    // raises itself.
    sandbox.AddFault({.operation = "RetrieveAttachments", .count = 100, .status = 500});
    Upload("notes.txt");
    Upload("empty.txt", {});
    ASSERT_TRUE(WaitUntil([&] { return posted == 2; }));
    Advance(5);
    EXPECT_EQ(polls, 1);

    // Copies, as the handler removes entries from the list they came from. Marking the copy ready
    // leaves the pending entry as it was until the answer is raised.
    auto first = Pending()[0];
    auto second = Pending()[1];
    first.Status = "ready";
    Bus().TaskEvents.RetrieveTaskAttachmentsCheckPendingCompleted.Raise(104, {.Items = {first, second}});
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].Id, second.Id);
    // One file is still waiting, so polling has to go on.
    Advance(0.5);
    EXPECT_EQ(polls, 2);

    second.Status = "ready";
    Bus().TaskEvents.RetrieveTaskAttachmentsCheckPendingCompleted.Raise(104, {.Items = {first, second}});
    // Far longer than the 5.5 seconds in which both polls came, so a timer still running would
    // show up in the count.
    Advance(12);
    EXPECT_EQ(polls, 2);
}

TEST_F(Uploads, AnAttachmentDeletedWhileItWaitsIsNeitherPostedNorPending)
{
    // Holds the first post open, which keeps the other two files in the queue behind it.
    sandbox.AddFault({.operation = "upload", .hold = true});
    for (const auto* name : {"first.txt", "deleted.txt", "last.txt"})
        Upload(name);
    Bus().TaskEvents.OnDeleteAttachment.Raise(Pending()[1].Id, 104);
    // One held post for three uploads shows that files are posted one at a time. The deletion must
    // have been dealt with before the release, or the deleted file could be next.
    ASSERT_TRUE(WaitUntil([&] { return Pending().size() == 2 && sandbox.HeldCount() == 1; }));

    sandbox.Release();
    ASSERT_TRUE(WaitUntil([&] { return posted == 2; }));
    const auto uploads = sandbox.Requests("upload");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads.back().form.back().filename, "last.txt");
}

TEST_F(Uploads, ALogOutEndsThePostsAndForgetsWhatWasPending)
{
    // The held post is set to fail once released, which is after its session has ended. That late
    // failure must not be reported to the next user.
    sandbox.AddFault({.operation = "upload", .hold = true, .status = 503});
    for (const auto* name : {"posting.txt", "queued.txt"})
        Upload(name);
    ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() == 1; }));
    int lost = 0;
    AttachmentStateTrackingManager::Instance->OnUploadFailed.Add(globals.Get(), [&] { ++lost; });

    Bus().Networking.OnSessionEnded.Raise();
    EXPECT_TRUE(Pending().empty());
    sandbox.Release();
    Upload("next.txt");
    ASSERT_TRUE(WaitUntil([&] { return posted == 1; }));
    const auto uploads = sandbox.Requests("upload");
    // The two are "posting.txt" and "next.txt". The queued file of the ended session was never
    // sent.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads.back().form.back().filename, "next.txt");
    EXPECT_EQ(lost, 0);
}

} // namespace
} // namespace Tillora
