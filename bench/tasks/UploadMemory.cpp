/*
 * Measures how far the process's peak memory rises while a 200 MB file is uploaded, and reports
 * the rise in megabytes and as a share of the file. The file, its description and the upload
 * policy are all ready before the peak is reset, so that only the upload counts.
 */
#include "Figures.h"
#include "Measurements.h"
#include "backend/requests/TaskRequests.h"
#include "core/files/FileIO.h"
#include "core/net/StorageUpload.h"
#include "support/BackendTest.h"

#include <QFile>
#include <QRegularExpression>

namespace Tillora {

namespace {

constexpr int FileMegabytes = 200;

double PeakMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // The kernel gives VmHWM, the peak of resident memory, in kB: 204800 becomes 200.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(QString(status.readAll())).captured(1).toDouble() / 1024;
}

/// An earlier, higher peak would hide the growth.
void ResetPeak()
{
    // Writing 5 lowers the recorded peak to the present resident size. Unbuffered, so that a
    // refusal by the kernel shows in the result of write().
    QFile control("/proc/self/clear_refs");
    if (!control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || control.write("5") != 1)
        throw std::runtime_error("the peak memory cannot be reset");
}

class UploadRun : Testing::BackendTest {
public:
    ~UploadRun() override { TearDown(); }

    void TestBody() override
    {
        QFile video(dataFolder.filePath("long.mp4"));
        // Sets only the length, 209'715'200 bytes, so no content passes through memory here.
        if (!video.open(QIODevice::WriteOnly) || !video.resize(qint64{FileMegabytes} << 20))
            throw std::runtime_error("the file cannot be written");
        const MediaResult media = FileIO::CreateMediaResultFromPath(video.fileName());
        const auto created = Fetch(TaskRequests().CreateAttachmentWithPolicy({{media.FileName, media.MimeType, 101}}));

        ResetPeak();
        const double before = PeakMegabytes();
        const HttpResult result = Await(SetPostPolicyRequestAsync(*created.AttachmentWithPolicy->Policy, media));
        const double growth = PeakMegabytes() - before;

        if (!result.IsSuccess || sandbox.Requests("upload").back().form.back().size != video.size())
            throw std::runtime_error("the file did not arrive: " + result.ErrorMessage.toStdString());
        Bench::Report("tasks.upload_peak_growth_mb", growth);
        // A growth of 50 MB gives 0.25.
        Bench::Report("tasks.upload_memory_share", growth / FileMegabytes);
    }
};

} // namespace

void MeasureUploadMemory()
{
    UploadRun().TestBody();
}

} // namespace Tillora
