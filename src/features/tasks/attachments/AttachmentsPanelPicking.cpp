/*
 * Gets files from the camera or the system pickers and hands them to the batch handler. Each
 * public method starts a capture or a pick and gives the pending result to a coroutine, which
 * waits for it, stops at an empty one and otherwise calls `Upload`. The callers do not wait for
 * these coroutines, so the user can go on meanwhile.
 */
#include "features/tasks/attachments/AttachmentsPanel.h"

#include "core/AppGlobals.h"
#include "core/files/FileIO.h"
#include "features/tasks/attachments/BatchPolicyHandler.h"
#include "toolkit/Feedback.h"
#include "toolkit/media/camera/CameraCapture.h"

// The ways in which files come to a task. One that arrives after the panel has gone is still uploaded.
namespace Tillora {

namespace {

constexpr int MaxPictureSize = 1024;

bool CameraIsFree()
{
    // A request made while the camera is busy is dropped with a log line, not kept for later.
    const bool busy = CameraCapture::Instance->IsCameraBusy();
    if (busy)
        Log::Info("Camera is busy, please wait.");
    return !busy;
}

} // namespace

void AttachmentsPanel::TakePicture()
{
    if (!CameraIsFree())
        return;
    Log::Info("Starting camera to take a picture...");
    HandlePhotoTaken(CameraCapture::Instance->TakePicture(MaxPictureSize));
}

void AttachmentsPanel::RecordVideo()
{
    if (!CameraIsFree())
        return;
    Log::Info("Starting camera to record video...");
    HandleVideoRecorded(CameraCapture::Instance->RecordVideo(videoQuality, maxVideoDurationSeconds));
}

void AttachmentsPanel::SelectMultipleMedia()
{
    HandlePicked(FileIO::PickMultipleMediaAsync(), "Media Selected", "items");
}

void AttachmentsPanel::SelectMultipleDocuments()
{
    HandlePicked(FileIO::PickMultipleDocumentsAsync(), "Documents Selected", "documents");
}

Async<> AttachmentsPanel::HandlePhotoTaken(Async<QString> capture)
{
    const QString path = co_await capture;
    Log::Info("Camera callback received.");
    // An empty path stands for a cancelled capture as well as a failed one, so the two are not
    // told apart.
    if (path.isEmpty())
        co_return Log::Warning("Photo capture was cancelled or an error occurred.");
    Log::Info("Photo was successfully taken and saved at: {0}", path);
    Upload({FileIO::CreateMediaResultFromPath(path)});
}

Async<> AttachmentsPanel::HandleVideoRecorded(Async<QString> capture)
{
    const QString path = co_await capture;
    Log::Info("Video recording callback received.");
    if (path.isEmpty())
        co_return Log::Warning("Video recording was cancelled or an error occurred.");
    Log::Info("Video was successfully recorded and saved at: {0}", path);
    Upload({FileIO::CreateMediaResultFromPath(path)});
}

Async<> AttachmentsPanel::HandlePicked(Async<std::vector<MediaResult>> pick, QString title, QString kind)
{
    const auto files = co_await pick;
    // Picking nothing ends here, without a notification.
    if (files.empty())
        co_return;
    // Three files from the media picker give "3 items will be uploaded to the task."
    NotifyPositive(title, Format("{0} {1} will be uploaded to the task.", files.size(), kind));
    Upload(files);
}

void AttachmentsPanel::Upload(const std::vector<MediaResult>& files) const
{
    auto& batches = *AppGlobals::Instance->BatchPolicyHandler;
    // Adding comes before starting: a run that finds no files for its task ends at once.
    batches.AddMediaPending(currentTaskId, files);
    batches.StartProcessingBatches(currentTaskId);
}

} // namespace Tillora
