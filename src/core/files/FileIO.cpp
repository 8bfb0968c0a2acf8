/*
 * Turns picks from the platform's gallery and file dialogs into MediaResult records, and decodes
 * pictures on a worker. The pick functions are thin layers: the named ones choose media kinds or
 * MIME types, the gallery ones go through OpenGallery, which asks for permission first, and the
 * document ones go straight to the file dialog. The picked paths then pass through Describe, which
 * drops empty ones and derives name, MIME type and media type from the path alone. Single picks
 * are cut down to the first entry by FirstOf, so no choice ends as a default MediaResult.
 */
#include "core/files/FileIO.h"

#include "engine/runtime/Vocabulary.h"
#include "engine/runtime/Worker.h"

#include <QFileInfo>
#include <QImageReader>

namespace Tillora {

namespace FileIO {

using Engine::FileDialogs;
using Engine::MediaKind;
using Engine::MediaKinds;
using Selection = FileDialogs::Selection;

namespace {

constexpr auto Pdf = "application/pdf";
constexpr auto Doc = "application/msword";
constexpr auto Docx = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
constexpr auto Xls = "application/vnd.ms-excel";
constexpr auto Xlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// Pictures, videos and sounds are told by prefix, documents by exact match with the five
// constants. So "image/heic" is an image, while "text/plain" and the fallback
// "application/octet-stream" are unknown.
MediaType MediaTypeOf(const QString& mimeType)
{
    if (mimeType.startsWith("image/"))
        return MediaType::image;
    if (mimeType.startsWith("video/"))
        return MediaType::video;
    if (mimeType.startsWith("audio/"))
        return MediaType::audio;
    return QStringList{Pdf, Doc, Docx, Xls, Xlsx}.contains(mimeType) ? MediaType::document : MediaType::unknown;
}

// An empty path stands for a pick that gave nothing, so it is removed before the emptiness test. A
// list holding one empty string logs the message and gives no results; without the removal it
// would give one blank record.
std::vector<MediaResult> Describe(QStringList paths, const char* cancelledMessage)
{
    paths.removeAll(QString());
    if (paths.isEmpty())
        Log::Write(Log::Level::Info, cancelledMessage);
    std::vector<MediaResult> results;
    for (const QString& path : paths)
        results.push_back(CreateMediaResultFromPath(path));
    return results;
}

// Calling front() on an empty vector is undefined, hence the test.
MediaResult FirstOf(const std::vector<MediaResult>& results)
{
    return results.empty() ? MediaResult() : results.front();
}

// The title is taken by value so that it survives the suspensions. The message is a bare pointer,
// so it must outlive the whole pick; the callers pass string literals.
Async<std::vector<MediaResult>> OpenGallery(MediaKinds kinds, QString title, Selection selection,
                                            const char* cancelledMessage)
{
    // A refusal ends here before any dialog opens, and logs this error instead of the cancelled
    // message.
    if (!co_await RequestPermissionAsync(kinds)) {
        Log::Error("Media access permission denied");
        co_return {};
    }
    co_return Describe(co_await FileDialogs::Current().PickFromGallery(kinds, title, selection), cancelledMessage);
}

} // namespace

Async<MediaResult> PickMediaAsync()
{
    return PickFromGalleryAsync(MediaKind::Image | MediaKind::Video);
}

Async<MediaResult> PickImageAsync()
{
    return PickFromGalleryAsync(MediaKind::Image);
}

Async<MediaResult> PickAudioAsync()
{
    return PickFromGalleryAsync(MediaKind::Audio);
}

Async<std::vector<MediaResult>> PickMultipleMediaAsync()
{
    return PickMultipleFromGalleryAsync(MediaKind::Image | MediaKind::Video);
}

Async<MediaResult> PickDocumentAsync()
{
    // A cancelled pick arrives here as an empty path, which Describe filters out before FirstOf
    // looks at the list.
    const QString path = co_await PickFileWithTypesAsync(GetDocumentFileTypes());
    co_return FirstOf(Describe({path}, "Document selection cancelled."));
}

Async<std::vector<MediaResult>> PickMultipleDocumentsAsync()
{
    const QStringList paths = co_await PickMultipleFilesWithTypesAsync(GetDocumentFileTypes());
    co_return Describe(paths, "Document selection cancelled or no items selected.");
}

Async<bool> RequestPermissionAsync(MediaKinds mediaType)
{
    return FileDialogs::Current().RequestGalleryPermission(mediaType);
}

Async<MediaResult> PickFromGalleryAsync(MediaKinds mediaType)
{
    co_return FirstOf(co_await OpenGallery(mediaType, "Select File", Selection::Single, "Media selection cancelled"));
}

Async<std::vector<MediaResult>> PickMultipleFromGalleryAsync(MediaKinds mediaType)
{
    return OpenGallery(mediaType, "Select Files (Multiple)", Selection::Multiple,
                       "Media selection cancelled or no items selected");
}

Async<QString> PickFileWithTypesAsync(QStringList allowedTypes)
{
    // value(0) gives an empty string when the list is empty, where indexing would be out of range.
    co_return (co_await FileDialogs::Current().PickFiles(allowedTypes, Selection::Single)).value(0);
}

Async<QStringList> PickMultipleFilesWithTypesAsync(QStringList allowedTypes)
{
    return FileDialogs::Current().PickFiles(std::move(allowedTypes), Selection::Multiple);
}

// Works on the text of the path and does not open the file. For "/tmp/Scan.PDF" it gives the name
// "Scan.PDF", the type "application/pdf" and the media type document.
MediaResult CreateMediaResultFromPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString mimeType = GetMimeTypeFromExtension(path);
    return {path, QFileInfo(path).fileName(), mimeType, MediaTypeOf(mimeType)};
}

QString GetMimeTypeFromExtension(const QString& filePath)
{
    // Built on the first call and only read afterwards. Keys must be lower case, because the
    // lookup lowers the suffix.
    static const QHash<QString, QString> byExtension{{"jpg", "image/jpeg"},
                                                     {"jpeg", "image/jpeg"},
                                                     {"png", "image/png"},
                                                     {"gif", "image/gif"},
                                                     {"bmp", "image/bmp"},
                                                     {"webp", "image/webp"},
                                                     {"heic", "image/heic"},
                                                     {"heif", "image/heif"},
                                                     {"tiff", "image/tiff"},
                                                     {"mp4", "video/mp4"},
                                                     {"mov", "video/quicktime"},
                                                     {"avi", "video/x-msvideo"},
                                                     {"mkv", "video/x-matroska"},
                                                     {"webm", "video/webm"},
                                                     {"3gp", "video/3gpp"},
                                                     {"mp3", "audio/mpeg"},
                                                     {"wav", "audio/wav"},
                                                     {"m4a", "audio/mp4"},
                                                     {"pdf", Pdf},
                                                     {"doc", Doc},
                                                     {"docx", Docx},
                                                     {"xls", Xls},
                                                     {"xlsx", Xlsx}};
    // Only the part after the last dot counts, so "a.b.JPG" is looked up as "jpg". A missing or
    // unlisted suffix gives the fallback, which MediaTypeOf then reports as unknown.
    return byExtension.value(QFileInfo(filePath).suffix().toLower(), "application/octet-stream");
}

// The list also holds sounds, pictures and videos, so a picked "document" may carry a media type
// other than document.
QStringList GetDocumentFileTypes()
{
    return {Pdf,          Doc,          Docx,         Xls,          Xlsx,
            "audio/mpeg", "audio/mp4",  "audio/wav",  "image/jpeg", "image/png",
            "image/webp", "image/heif", "image/heic", "video/mp4",  "video/quicktime",
            "video/webm"};
}

Async<QImage> LoadTextureFromFileAsync(QString filePath)
{
    if (filePath.isEmpty()) {
        Log::Error("File path is null or empty.");
        co_return QImage();
    }
    // The path is captured by copy, so the worker has a string of its own.
    const QImage image = co_await Engine::RunOnWorker([filePath] {
        QImageReader reader(filePath);
        // The bytes decide the format, not the suffix, so a PNG named "photo.jpg" still decodes.
        reader.setDecideFormatFromContent(true);
        // Applies the orientation stored in the picture's metadata; without it, many phone photos
        // would come out sideways.
        reader.setAutoTransform(true);
        return reader.read();
    });
    // The null image is logged and then returned as it is, so callers must test isNull() before
    // using it.
    if (image.isNull())
        Log::Error("Failed to load texture from file: {0}", filePath);
    co_return image;
}

} // namespace FileIO

} // namespace Tillora
