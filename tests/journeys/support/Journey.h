#pragma once

#include "app/Application.h"
#include "support/RuntimeTest.h"
#include "support/sandbox/Sandbox.h"

#include <QQuickWindow>
#include <QTemporaryDir>

namespace Testing {

/// The real app in a real window against the sandbox, driven as a person would drive it.
///
/// Controls are found by accessible name or text (`*` is a wildcard). Every step waits for what it needs, and
/// scrolls it into view. One that gives up ends the journey, with what was on screen and a screenshot in
/// build/failures/. A QML warning, or an exception that reached a boundary, fails the journey too.
class Journey : public testing::Test {
public:
    static constexpr QSize Phone{412, 892};
    static constexpr QSize Tablet{834, 1112};

    void StartApp(const Tillora::Application::Options& options = {});
    /// The data folder stays, so starting again is a restart.
    void QuitApp();
    /// Starts with the developer pages if need be, and opens that one; as `login` if it needs a sign-in.
    void OpenDeveloperPage(const QString& title, const QString& login = "owner");

    /// Starts the app with a stored session of "owner", "worker" or "newcomer", and waits for its first screen.
    /// No browser starts, so this is the quick way in.
    void StartSignedIn(const QString& login = "owner");
    /// The worker, with the worker view set, on the organization's page.
    void StartWorkerViewMode();
    /// The same, on the greenhouse's dashboard.
    void StartInWorkerView();
    /// From the side menu; waits until the organization is loaded.
    void SwitchOrganization(const QString& organization);
    /// From the bottom bar; waits until the board has loaded.
    void OpenTaskBoard();
    /// As a tap on its card does, wherever in the list that is; waits until the task has loaded.
    void OpenTask(quint64 taskId);
    /// What an earlier run would have left behind; for the next `StartApp`.
    void StoreSession(const QString& login);
    /// Types into the identity server's real page, and waits for the first screen.
    void SignInOnLoginPage(const QString& login = "owner");
    void SubmitLoginPage(const QString& login, const QString& password);
    void SeeLoginPage();
    /// Waits until the login page shows and this JavaScript holds in it.
    void WaitOnLoginPage(const QString& condition);
    /// The browser, while it shows.
    QQuickItem* LoginPage() const;
    void WaitUntilSignedIn();

    /// Waits until it is on screen, uncovered and at rest.
    QQuickItem* See(const QString& label);
    void SeeNo(const QString& label);
    /// Right now, without waiting or scrolling.
    bool Sees(const QString& label) const;
    /// Waits for a toast with this title, reading away those before it; then closes it and gives its text.
    QString SeeToast(const QString& title);
    /// Reads away all toasts, and gives the title of each since the last call.
    QStringList TakeToasts();
    void WaitUntil(const QString& what, const std::function<bool()>& condition);
    /// Waits until the loading overlay is down.
    void WaitUntilLoaded();
    /// Waits until the sandbox has had `count` calls of `operation`, and gives the last.
    Sandbox::Request WaitForRequest(const QString& operation, std::size_t count = 1);

    /// Also waits until it is enabled.
    void Tap(const QString& label);
    void DoubleTap(const QString& label);
    void Hold(const QString& label);
    void TapAt(QPoint point);
    void Drag(QPoint from, QPoint to);
    void Wheel(QPoint point, int notches);
    /// Scrolls the list under the window's centre until `label` shows: a card exists only near the viewport.
    void ScrollTo(const QString& label);
    /// Where a tap on it would land.
    QPoint PointOf(const QString& label);

    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// The accessible name of what has the keyboard focus, or of the control around it.
    QString Focused() const;
    /// Where Tab, or Shift+Tab, leads from here on: the names that it passes.
    QStringList Tabs(int count, Qt::KeyboardModifiers modifiers = {});
    /// Presses Tab, or Shift+Tab, until `name` has the focus, as a person would, and gives the names that it
    /// passed; a control that it never reaches fails.
    QStringList TabTo(const QString& name, Qt::KeyboardModifiers modifiers = {});
    /// Replaces the text of the input being edited, and ends the edit.
    void Retype(const QString& text);
    /// Opens an input, with a double tap where it needs one, and retypes it.
    void Fill(const QString& label, const QString& text);

    /// Writes build/screens/`name`.png once the screen is at rest.
    void Screenshot(const QString& name);
    /// The same at once, for what is passing.
    void Snapshot(const QString& name) const;
    /// `Screenshot`, and the same at tablet size as `name`-tablet.png.
    void Screenshots(const QString& name);
    void Resize(QSize size);

    QQuickWindow* Window() const { return app->Window(); }

    /// The first component of that type in any scene, for what no screen can show or do.
    template<class T>
    static T* Find()
    {
        return Engine::Node::Root()->GetComponentInChildren<T>();
    }

    LogCapture log;
    Sandbox& sandbox = Sandbox::Shared();
    QTemporaryDir dataFolder;

protected:
    void SetUp() override;
    void TearDown() override;

private:
    /// Gives the running app tokens, unless it has some.
    void SignInQuietly(const QString& login);
    QQuickItem* Reach(const QString& label, bool mustBeEnabled);
    QQuickItem* Uncovered(const QString& label, bool mustBeEnabled);
    void NoteToasts();
    void ClearToastsFrom(Engine::Ref<QQuickItem> item);
    /// Lets the app run for a few frames.
    void Breathe(int frames = 2);
    void Save(const QString& path) const;
    [[noreturn]] void GiveUp(const QString& what);

    std::unique_ptr<Tillora::Application> app;
    QList<std::pair<QString, QString>> toasts; ///< title and text
    Engine::Lifetime watchedToasts;
};

} // namespace Testing
