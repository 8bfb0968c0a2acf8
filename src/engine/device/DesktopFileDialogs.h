#pragma once

#include "engine/device/FileDialogs.h"

namespace Engine {

/// The desktop's own dialogs where Qt has a plug-in for them, and else Qt Quick's.
/// A desktop asks for no permissions, and its gallery is the file picker in the pictures folder.
class DesktopFileDialogs : public FileDialogs {
public:
    Async<bool> RequestGalleryPermission(MediaKinds) override { co_return true; }
    Async<bool> RequestStoragePermission() override { co_return true; }

    Async<QStringList> PickFromGallery(MediaKinds kinds, QString title, Selection selection) override;
    Async<QStringList> PickFiles(QStringList mimeTypes, Selection selection) override;
    Async<bool> Export(QString path) override;
};

} // namespace Engine
