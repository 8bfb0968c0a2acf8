#include "engine/device/FileDialogWindow.h"

#include "engine/runtime/Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace Engine {

namespace {

constexpr auto OwnWindowQml = R"(
    import QtQuick
    Window {
        width: 760; minimumWidth: 760; maximumWidth: 760
        height: 520; minimumHeight: 520; maximumHeight: 520
        flags: Qt.Dialog
        modality: Qt.WindowModal
        palette { highlight: "#CDE9C9"; highlightedText: "black" }
    })";

QQuickWindow* AppWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible() && !quick->transientParent())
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

FileDialogWindow::FileDialogWindow(QObject* parent)
    : QObject(parent)
{
}

FileDialogWindow::~FileDialogWindow()
{
    dialog.reset();
    if (ownWindow)
        ownWindow->disconnect(this);
}

Async<FileDialogWindow::Answer> FileDialogWindow::Show(const Question& question)
{
    QQuickWindow* appWindow = AppWindow();
    auto* showing = new FileDialogWindow(appWindow);
    showing->Open(question, appWindow);
    return showing->done.Awaitable();
}

void FileDialogWindow::Open(const Question& question, QQuickWindow* appWindow)
{
    if (!appWindow || !OpenIn(appWindow, question)) {
        Log::Error("The file dialog cannot be shown.");
        Reject();
        return;
    }
    if (!OpenPopupIn(appWindow))
        return;

    // The desktop has no dialog, and Qt Quick's popup is too wide for a window of a phone's size.
    dialog.reset();
    ownWindow.reset(qobject_cast<QQuickWindow*>(Create(OwnWindowQml)));
    ownWindow->setTitle(question.title);
    ownWindow->setTransientParent(appWindow);
    ownWindow->show();
    connect(ownWindow.get(), &QWindow::visibleChanged, this, &FileDialogWindow::Reject);
    OpenIn(ownWindow.get(), question);
    if (QObject* popup = OpenPopupIn(ownWindow.get())) {
        popup->setProperty("width", ownWindow->width());
        popup->setProperty("height", ownWindow->height());
    }
}

bool FileDialogWindow::OpenIn(QWindow* window, const Question& question)
{
    dialog.reset(Create("import QtQuick.Dialogs; FileDialog {}"));
    if (!dialog)
        return false;

    dialog->setProperty("parentWindow", QVariant::fromValue(window));
    dialog->setProperty("fileMode", static_cast<int>(question.mode));
    dialog->setProperty("title", question.title);
    dialog->setProperty("nameFilters", QStringList{question.nameFilter});
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(question.folder));
    if (question.mode == Mode::SaveFile) {
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(question.proposedPath));
        dialog->setProperty("acceptLabel", "Save");
    }
    connect(dialog.get(), SIGNAL(accepted()), this, SLOT(Accept()));
    connect(dialog.get(), SIGNAL(rejected()), this, SLOT(Reject()));
    return QMetaObject::invokeMethod(dialog.get(), "open");
}

QObject* FileDialogWindow::Create(const QByteArray& qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/FileDialogWindow.qml"));
    if (component.isError())
        Log::Error("{0}", component.errorString());
    return component.isReady() ? component.create() : nullptr;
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
    done.Resolve(Answer{.paths = paths, .mayOverwrite = !ownWindow});
}

} // namespace Engine
