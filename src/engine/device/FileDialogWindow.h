#pragma once

#include "engine/runtime/Async.h"

#include <QQmlEngine>

class QQuickWindow;
class QWindow;

namespace Engine {

/// One showing of the file dialog, over the app's window.
class FileDialogWindow : public QObject {
    Q_OBJECT

public:
    /// As QML's `FileDialog.fileMode`.
    enum class Mode { OpenFile, OpenFiles, SaveFile };

    struct Question {
        Mode mode = Mode::OpenFile;
        QString title;
        QString folder;
        QString nameFilter;
        QString proposedPath;
    };

    struct Answer {
        QStringList paths;
        /// The desktop's dialog asks before it names a file that exists; Qt Quick's own does not.
        bool mayOverwrite = false;
    };

    /// Gives no paths when the user cancels, or when the dialog cannot be shown.
    static Async<Answer> Show(const Question& question);

private slots:
    void Accept();
    void Reject();

private:
    explicit FileDialogWindow(QObject* parent);
    ~FileDialogWindow() override;

    void Open(const Question& question, QQuickWindow* appWindow);
    bool OpenIn(QWindow* window, const Question& question);
    QObject* Create(const QByteArray& qml);
    void Finish(const QStringList& paths);

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> ownWindow;
    std::unique_ptr<QObject> dialog;
    Completion<Answer> done;
};

} // namespace Engine
