#pragma once

#include "engine/runtime/Async.h"

#include <QFlags>
#include <QStringList>

namespace Engine {

enum class MediaKind { Image = 1, Video = 2, Audio = 4 };
Q_DECLARE_FLAGS(MediaKinds, MediaKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(MediaKinds)

/// The device's gallery, file picker and save dialog. A cancelled pick gives no paths.
class FileDialogs {
public:
    enum class Selection { Single, Multiple };

    virtual ~FileDialogs() = default;

    /// The desktop's dialogs, unless they have been replaced.
    static FileDialogs& Current();
    /// Null brings the desktop's back.
    static void Replace(FileDialogs* dialogs);

    virtual Async<bool> RequestGalleryPermission(MediaKinds kinds) = 0;
    virtual Async<bool> RequestStoragePermission() = 0;

    virtual Async<QStringList> PickFromGallery(MediaKinds kinds, QString title, Selection selection) = 0;
    virtual Async<QStringList> PickFiles(QStringList mimeTypes, Selection selection) = 0;
    /// Asks where to keep a copy of the file, and writes it. False when that was cancelled or failed.
    virtual Async<bool> Export(QString path) = 0;
};

} // namespace Engine
