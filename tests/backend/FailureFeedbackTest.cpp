#include "backend/RequestFailure.h"
#include "backend/requests/TaskRequests.h"
#include "support/BackendTest.h"
#include "toolkit/Feedback.h"
#include "toolkit/feedback/LoadingManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"
#include "toolkit/popups/PopupGlobalManager.h"

using namespace Tillora;

namespace {

class FailureFeedbackTest : public Testing::BackendTest {
protected:
    FailureFeedbackTest()
    {
        LoadQml("import Tillora.Runtime; import Tillora.Toolkit; Panel { ModalPopups {} LoadingOverlay {} "
                "Notifications {} }");
        Frames();
    }

    static auto Archive() { return TaskRequests().DeleteTask({.Filter = {112}, .SoftDelete = true}); }
    static bool OverlayIsUp() { return LoadingManager::Instance->IsShown(); }
};

TEST_F(FailureFeedbackTest, EveryFailureHidesTheOverlayAndOnlyANetworkErrorNotifies)
{
    const Testing::Sandbox::Fault faults[] = {
        {.status = 500}, {.body = R"({"data":{"deleteTask":false}})"}, {.drop = true}};
    for (auto fault : faults) {
        fault.operation = "DeleteTask";
        sandbox.AddFault(fault);
        ShowLoading();
        EXPECT_FALSE(Accepted(Await(Archive()), &DeleteTaskResponseData::DeleteTask, {.logPrefix = "Not archived: "}));
        EXPECT_FALSE(OverlayIsUp());
        EXPECT_EQ(NotificationGlobalManager::Instance->IsIdle(), !fault.drop);
    }
    EXPECT_TRUE(log.Contains("Not archived: HTTP Error: InternalServerError."));

    ShowLoading();
    EXPECT_TRUE(Accepted(Await(Archive()), &DeleteTaskResponseData::DeleteTask));
    EXPECT_TRUE(OverlayIsUp());
}

TEST_F(FailureFeedbackTest, TheRetryPopupStaysUntilARetrySucceeds)
{
    int successes = 0;
    sandbox.AddFault({.operation = "DeleteTask", .drop = true});
    Gateway().CreatePopupWithCallback<DeleteTaskResponseData>(&Archive, [&](const auto&) { ++successes; });
    auto* popup = Node::Root()->GetComponentInChildren<PopupNoInternetConnection>();

    popup->OnRetryButtonClicked();
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("Network error persists."); }));
    Advance(0.9);
    EXPECT_TRUE(OverlayIsUp());
    Advance(0.2);
    EXPECT_FALSE(OverlayIsUp());
    EXPECT_TRUE(popup->IsActiveAndEnabled());

    popup->OnRetryButtonClicked();
    ASSERT_TRUE(WaitUntil([&] { return successes == 1; }));
    Advance(1.1);
    EXPECT_FALSE(popup->IsActiveAndEnabled() || OverlayIsUp());
}

} // namespace
