/*
 * Replaces the device's file dialogs by answers that a test sets beforehand. The constructor
 * installs the object through `Replace` and the destructor puts null back, so its lifetime bounds
 * the replacement. Gallery and file picks share `picks`, while exports are read into `exported`
 * for the test to look at.
 */
#pragma once

#include "engine/device/FileDialogs.h"

#include <QFile>
#include <QFileInfo>

namespace Testing {

/// Answers the gallery, the file picker and the save dialog for as long as it exists. Link `engine_device`.
class ScriptedFileDialogs : public Engine::FileDialogs {
public:
    struct ExportedFile {
        QString name;
        QByteArray content;
    };

    ScriptedFileDialogs() { Replace(this); }
    ~ScriptedFileDialogs() override { Replace(nullptr); }
    Q_DISABLE_COPY_MOVE(ScriptedFileDialogs)

    /// What the user picks next; with none, they cancel.
    QStringList picks;
    bool grantsPermission = true;
    bool acceptsExport = true;

    int dialogsShown = 0;
    std::vector<ExportedFile> exported;

private:
    Engine::Async<bool> RequestGalleryPermission(Engine::MediaKinds) override { co_return grantsPermission; }
    Engine::Async<bool> RequestStoragePermission() override { co_return grantsPermission; }

    Engine::Async<QStringList> PickFromGallery(Engine::MediaKinds, QString, Selection selection) override
    {
        return PickFiles({}, selection);
    }

    Engine::Async<QStringList> PickFiles(QStringList, Selection selection) override
    {
        ++dialogsShown;
        // Taking the list empties it, so one set of picks answers one dialog.
        const QStringList picked = std::exchange(picks, {});
        // With picks a and b, a single selection gives a; b is dropped, not kept for the next
        // dialog.
        co_return selection == Selection::Single ? picked.mid(0, 1) : picked;
    }

    Engine::Async<bool> Export(QString path) override
    {
        ++dialogsShown;
        QFile file(path);
        // A refused export has still counted as a dialog shown.
        if (!acceptsExport || !file.open(QIODevice::ReadOnly))
            co_return false;
        exported.push_back({QFileInfo(path).fileName(), file.readAll()});
        co_return true;
    }
};

} // namespace Testing
