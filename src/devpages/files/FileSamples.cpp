/*
 * Hands each picker's pending result to Show, which awaits it and writes the outcome into picked.
 */
#include "devpages/files/FileSamples.h"

#include "core/files/FileDownloader.h"
#include "core/files/FileIO.h"

namespace Tillora {

void FileSamples::PickMedia()
{
    Show(FileIO::PickMediaAsync());
}

void FileSamples::PickAudio()
{
    Show(FileIO::PickAudioAsync());
}

void FileSamples::PickDocument()
{
    Show(FileIO::PickDocumentAsync());
}

void FileSamples::Download(const QString& url)
{
    if (FileDownloader::Instance)
        FileDownloader::Instance->StartDownload(url);
}

Async<> FileSamples::Show(Async<MediaResult> pick)
{
    const MediaResult file = co_await pick;
    // An empty path counts as no file, and picked then returns to its starting text.
    Set(picked, file.Path.isEmpty() ? "nothing" : Format("{0} ({1})", file.FileName, file.MimeType));
}

} // namespace Tillora
