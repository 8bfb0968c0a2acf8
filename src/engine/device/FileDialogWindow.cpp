#include "engine/device/FileDialogWindow.h"

#include "engine/runtime/Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace Engine {

namespace {

constexpr int Margin = 12;

QQuickWindow* AppWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

/// The popup that stands in where the desktop offers no dialog.
QObject* OpenPopupIn(const QQuickWindow* window)
{
    for (QObject* child : window->children()) {
        if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool())
            return child;
    }
    return nullptr;
}

} // namespace

FileDialogWindow::FileDialogWindow(QQuickWindow* window)
    : QObject(window)
    , window(window)
{
}

Async<FileDialogWindow::Answer> FileDialogWindow::Show(const Question& question)
{
    auto* showing = new FileDialogWindow(AppWindow());
    showing->Open(question);
    return showing->done.Awaitable();
}

void FileDialogWindow::Open(const Question& question)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Dialogs; FileDialog {}", QUrl("qrc:/FileDialogWindow.qml"));
    if (window)
        dialog.reset(component.create());
    if (!dialog) {
        Log::Error("The file dialog cannot be shown. {0}", window ? component.errorString() : "There is no window.");
        Reject();
        return;
    }

    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(window));
    dialog->setProperty("fileMode", static_cast<int>(question.mode));
    dialog->setProperty("title", question.title);
    dialog->setProperty("nameFilters", QStringList{question.nameFilter});
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(question.folder));
    if (!question.proposedPath.isEmpty())
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(question.proposedPath));
    connect(dialog.get(), SIGNAL(accepted()), this, SLOT(Accept()));
    connect(dialog.get(), SIGNAL(rejected()), this, SLOT(Reject()));
    QMetaObject::invokeMethod(dialog.get(), "open");

    if (QObject* popup = OpenPopupIn(window)) { // made for a desktop's width, and ours may be a phone's
        native = false;
        popup->setProperty("width", std::min(window->width() - 2 * Margin, 600));
        popup->setProperty("height", std::min(window->height() - 2 * Margin, 640));
    }
}

void FileDialogWindow::Accept()
{
    QStringList paths;
    for (const QUrl& url : dialog->property("selectedFiles").value<QList<QUrl>>()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    Finish(paths);
}

void FileDialogWindow::Reject()
{
    Finish({});
}

void FileDialogWindow::Finish(const QStringList& paths)
{
    deleteLater();
    done.Resolve(Answer{paths, native});
}

} // namespace Engine
