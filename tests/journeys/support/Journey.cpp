/*
 * Drives the whole app as a user would. Most steps come down to WaitUntil, which spins until a
 * condition holds or else ends in GiveUp, whose exception carries the evidence. Labels are turned
 * into items by Reach, which asks Uncovered once a frame until a match stays put. Toasts gather in
 * one shared list as they close, and SeeToast and TakeToasts take them out again.
 */
#include "journeys/support/Journey.h"

#include "core/config/Configuration.h"
#include "engine/device/DataPaths.h"
#include "engine/widgets/ScrollArea.h"
#include "journeys/support/Screen.h"
#include "journeys/support/Secrets.h"
#include "support/Paths.h"
#include "toolkit/feedback/LoadingManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"

#include <QDir>
#include <QTest>

namespace Testing {
namespace {

using Tillora::LoadingManager;
using Tillora::NotificationGlobalManager;

/// Generous: it only matters when a journey fails, or the machine is very busy.
int Patience()
{
    // An unset, unreadable, zero or negative value falls back to 45 seconds; 120 gives 120000
    // milliseconds.
    const int seconds = qEnvironmentVariableIntValue("TILLORA_TEST_PATIENCE");
    return 1000 * (seconds > 0 ? seconds : 45);
}

Engine::Toast* CurrentToast()
{
    return NotificationGlobalManager::Instance ? NotificationGlobalManager::Instance->CurrentNotification() : nullptr;
}

bool IsLoading()
{
    return LoadingManager::Instance && LoadingManager::Instance->IsShown();
}

/// For a row of a `ListView`, such as a picker's.
void RevealListRow(const QQuickItem* item)
{
    constexpr int Contain = 4; // ListView.Contain
    // Climbs from the item to the delegate that holds it. A delegate's parent is the list's
    // content item and its grandparent the list itself, hence the two steps up.
    for (const auto* row = item; row->parentItem(); row = row->parentItem()) {
        auto* list = row->parentItem()->parentItem();
        if (const QVariant index = row->property("index");
            index.isValid() && list && list->inherits("QQuickListView")) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index.toInt()), Q_ARG(int, Contain));
            return;
        }
    }
}

void ScrollIntoView(QQuickItem* item)
{
    RevealListRow(item);
    // Goes from the innermost scroll area outwards, so that an area nested in another is itself
    // brought into view.
    for (auto* area = Engine::ScrollArea::Around(item); area; area = Engine::ScrollArea::Around(area))
        area->Reveal(item);
}

} // namespace

void Journey::SetUp()
{
    sandbox.Reset();
    Tillora::Configuration::Load(sandbox.ConfigPath());
    Engine::DataPaths::SetRoot(dataFolder.path());
}

void Journey::TearDown()
{
    // The app goes first, so that what it logs or writes while shutting down is checked too.
    QuitApp();
    sandbox.ClearFaults();
    auto faults = log.TakeFaults() + ExposedSecrets(sandbox, log.Lines(), dataFolder.path());
    faults.removeDuplicates();
    for (const auto& fault : faults)
        ADD_FAILURE() << fault.toStdString();
}

void Journey::StartApp(const Tillora::Application::Options& options)
{
    Engine::DataPaths::SetRoot(dataFolder.path());
    app = std::make_unique<Tillora::Application>(options);
    Window()->requestActivate();
    WaitUntil("the window", [this] { return Window()->isExposed() && Window()->isActive(); });
}

void Journey::QuitApp()
{
    app.reset();
}

void Journey::OpenDeveloperPage(const QString& title, const QString& login)
{
    if (!app)
        StartApp({.developerPages = true});
    See("Developer pages");
    const bool needsSignIn = See(title)->property("needsSignIn").toBool();
    // Signing in starts before the tap and is waited for after it, as the page opens meanwhile.
    if (needsSignIn)
        SignInQuietly(login);
    Tap(title);
    if (needsSignIn)
        WaitUntilSignedIn();
    SeeNo("Developer pages");
}

void Journey::WaitUntil(const QString& what, const std::function<bool()>& condition)
{
    if (!SpinUntil(condition, Patience(), [this] { NoteToasts(); }))
        GiveUp(what);
}

// Does not return: it always ends in an exception.
void Journey::GiveUp(const QString& what)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterized tests contain slashes, which would otherwise be taken for folders.
    const QString picture =
        BuildPath("failures/" + QString(test ? test->name() : "journey").replace('/', '-') + ".png");
    Save(picture);
    const auto lines = log.Lines();
    throw std::runtime_error(
        Engine::Format("Gave up waiting for {}\nScreenshot: {}\nOn screen: {}\nEnd of the log:\n  {}", what, picture,
                       Screen::Texts(Window()->contentItem()).join(" | "),
                       lines.mid(std::max<qsizetype>(0, lines.size() - 25)).join("\n  "))
            .toStdString());
}

void Journey::Breathe(int frames)
{
    // The count is a parameter and not a capture: the lambda object is gone after this statement,
    // while parameters are copied into the coroutine's frame.
    const auto waiting = [](int count) -> Engine::Async<> {
        while (count-- > 0)
            co_await Engine::NextFrame();
    }(frames);
    WaitUntil("a frame", [&] { return waiting.IsDone(); });
}

void Journey::WaitUntilLoaded()
{
    WaitUntil("the loading overlay to go", [] { return !IsLoading(); });
}

Sandbox::Request Journey::WaitForRequest(const QString& operation, std::size_t count)
{
    // Already expired, so the first look comes at once; later ones are at least 50 ms apart,
    // however fast the wait spins.
    QDeadlineTimer nextLook(0);
    WaitUntil("the request " + operation, [&] {
        if (!nextLook.hasExpired())
            return false;
        nextLook.setRemainingTime(50);
        return sandbox.Requests(operation).size() >= count;
    });
    return sandbox.Requests(operation).back();
}

bool Journey::Sees(const QString& label) const
{
    // An item beneath a toast still counts as seen, while one beneath anything else does not.
    // Nothing is scrolled, so an item out of view is not found.
    return std::ranges::any_of(Screen::Labelled(Window()->contentItem(), label), [](QQuickItem* item) {
        const auto point = Screen::PointOf(item);
        const auto* cover = point ? Screen::CoverOf(item, *point) : nullptr;
        return point && (!cover || cover->objectName() == "toast");
    });
}

QQuickItem* Journey::Uncovered(const QString& label, bool mustBeEnabled)
{
    auto items = Screen::Labelled(Window()->contentItem(), label);
    // What can be operated comes before a mere text that reads the same.
    std::ranges::stable_partition(items, [](const auto* item) { return !item->inherits("QQuickText"); });
    if (mustBeEnabled)
        items.removeIf([](const auto* item) { return !item->isEnabled(); });

    // The first pass scrolls nothing, so the view stays put if a match can already be reached.
    // Scrolling may destroy list rows, which is why each item is tested again after it.
    for (const bool mayScroll : {false, true}) {
        for (const Engine::Ref item : items) {
            if (item && mayScroll)
                ScrollIntoView(item);
            const auto point = item ? Screen::PointOf(item) : std::nullopt;
            auto* cover = point ? Screen::CoverOf(item, *point) : nullptr;
            if (point && !cover)
                return item;
            if (cover && cover->objectName() == "toast" && !mustBeEnabled)
                return item;
            // A toast in the way of a tap is closed; Reach then looks again on the next frame.
            if (cover && cover->objectName() == "toast" && CurrentToast())
                CurrentToast()->Close();
        }
    }
    return nullptr;
}

QQuickItem* Journey::Reach(const QString& label, bool mustBeEnabled)
{
    Engine::Ref<QQuickItem> found;
    std::optional<QPoint> place;
    int stillFor = 0;
    const auto what = Engine::Format("\"{}\"{}", label, mustBeEnabled ? " to be ready for a tap" : "");
    // Three repeats of the same point are needed, so an item must rest for four looks in a row.
    // The first look only sets `place`, and a move or a disappearance starts the count again.
    for (const QDeadlineTimer deadline(Patience()); stillFor < 3;) {
        if (deadline.hasExpired())
            GiveUp(what);
        Breathe(1);
        found = mustBeEnabled && IsLoading() ? nullptr : Uncovered(label, mustBeEnabled);
        const auto now = found ? Screen::PointOf(found) : std::nullopt;
        stillFor = now && now == place ? stillFor + 1 : 0;
        place = now;
    }
    return found;
}

QQuickItem* Journey::See(const QString& label)
{
    return Reach(label, false);
}

QPoint Journey::PointOf(const QString& label)
{
    return Screen::PointOf(Reach(label, true)).value();
}

void Journey::SeeNo(const QString& label)
{
    // The loading overlay must be gone as well, since a label that it covers would pass for one
    // that has left.
    WaitUntil(Engine::Format("\"{}\" to go", label), [&] { return !IsLoading() && !Sees(label); });
}

void Journey::NoteToasts()
{
    // A toast is noted as it closes, so that none is missed and none counts twice.
    NotificationGlobalManager* manager = NotificationGlobalManager::Instance;
    // Hooks up once per manager: the lifetime last watched is swapped for the current one, and
    // only a difference, as after a restart of the app, goes on to subscribe.
    if (!manager || std::exchange(watchedToasts, Engine::Lifetime::Of(manager)) == Engine::Lifetime::Of(manager))
        return;
    for (Engine::Toast* toast :
         {manager->positiveNotification, manager->negativeNotification, manager->infoNotification})
        toast->OnClose.Add(toast, [this, toast] { toasts.append({toast->title, toast->description}); });
}

void Journey::ClearToastsFrom(Engine::Ref<QQuickItem> item)
{
    ScrollIntoView(item);
    WaitUntil("the way to be clear", [&] {
        const auto* cover = Screen::CoverOf(&*item, Screen::PointOf(&*item).value());
        if (cover && CurrentToast())
            CurrentToast()->Close();
        return !cover;
    });
}

QString Journey::SeeToast(const QString& title)
{
    const auto isIt = [&](const auto& toast) { return toast.first == title; };
    WaitUntil(Engine::Format("the toast \"{}\"", title), [&] {
        NoteToasts();
        // Closing whatever toast is up gets it noted. Those with other titles stay in the list for
        // a later call.
        if (std::ranges::none_of(toasts, isIt) && CurrentToast())
            CurrentToast()->Close();
        return std::ranges::any_of(toasts, isIt);
    });
    // Taking the entry out means that a second call with this title needs a second toast.
    return toasts.takeAt(std::ranges::find_if(toasts, isIt) - toasts.begin()).second;
}

QStringList Journey::TakeToasts()
{
    WaitUntil("the toasts to go", [this] {
        NoteToasts();
        if (CurrentToast())
            CurrentToast()->Close();
        return !NotificationGlobalManager::Instance || NotificationGlobalManager::Instance->IsIdle();
    });
    QStringList titles;
    for (const auto& toast : std::exchange(toasts, {}))
        titles << toast.first;
    return titles;
}

void Journey::Save(const QString& path) const
{
    QFileInfo(path).dir().mkpath(".");
    if (!Window()->grabWindow().save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void Journey::Screenshot(const QString& name)
{
    QTest::mouseMove(Window(), {0, Window()->height() / 2}); // off whatever it would light up
    QImage before;
    // Stops once two pictures taken five frames apart are equal, or after eight looks. The first
    // is compared with an empty image, so it takes at least two.
    for (int look = 0; look < 8; ++look) { // a spinner never rests
        Breathe(5);
        if (const QImage now = Window()->grabWindow(); std::exchange(before, now) == now)
            break;
    }
    Snapshot(name);
}

void Journey::Snapshot(const QString& name) const
{
    Save(BuildPath("screens/" + name + ".png"));
}

void Journey::Screenshots(const QString& name)
{
    Screenshot(name);
    Resize(Tablet);
    Screenshot(name + "-tablet");
    Resize(Phone);
}

void Journey::Resize(QSize size)
{
    Window()->resize(size);
    // The window system may apply the size later, so the content is waited for, then given three
    // frames to settle.
    WaitUntil("the new size", [&] { return Window()->contentItem()->size() == size; });
    Breathe(3);
}

} // namespace Testing
