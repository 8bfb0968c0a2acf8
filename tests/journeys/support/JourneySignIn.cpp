/*
 * Brings a journey past the sign-in and to the screens behind it. A session can be stored before
 * StartApp, credentials can be handed to the running app, or a login can be typed into the
 * identity server's page. WaitUntilSignedIn then holds the journey until the overlay scene is
 * loaded, and the other helpers tap or raise events from there, waiting for a landmark on each new
 * screen.
 */
#include "core/AppGlobals.h"
#include "core/EventBus.h"
#include "engine/json/Json.h"
#include "identity/EncryptedPreferences.h"
#include "identity/KeycloakManager.h"
#include "journeys/support/Journey.h"
#include "session/SceneHandler.h"

#include <QQmlEngine>

namespace Testing {

using namespace Tillora;

namespace {

// Searches depth first. An invisible item ends its whole branch, so a browser inside a hidden
// parent is not found either.
QQuickItem* VisibleBrowserIn(QQuickItem* item)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == "loginPage")
        return item;
    for (auto* child : item->childItems()) {
        if (auto* browser = VisibleBrowserIn(child))
            return browser;
    }
    return nullptr;
}

} // namespace

void Journey::StoreSession(const QString& login)
{
    // Only the refresh token and its expiry value are stored, under the keys of the app's own
    // KeycloakAuthManager.
    const auto tokens = Engine::Json::Read<KeycloakCredentials>(sandbox.SignIn(login));
    EncryptedPreferences::SetString(KeycloakAuthManager::REFRESH_TOKEN_SAVE_KEY, tokens.refresh_token);
    EncryptedPreferences::SetString(KeycloakAuthManager::REFRESH_EXPIRE_SAVE_KEY,
                                    QString::number(tokens.refresh_expires_in));
    EncryptedPreferences::Save();
}

void Journey::StartSignedIn(const QString& login)
{
    StoreSession(login);
    StartApp();
    WaitUntilSignedIn();
}

void Journey::StartWorkerViewMode()
{
    StartSignedIn("worker");
    See("Tomato Greenhouse");
    Tap("Account");
    Tap("Settings");
    Tap("Worker view");
    Press(Qt::Key_Escape);
}

void Journey::StartInWorkerView()
{
    StartWorkerViewMode();
    Tap("Tomato Greenhouse");
}

void Journey::SwitchOrganization(const QString& organization)
{
    Tap("Menu");
    // This entry marks the side menu as open. It must show before the tap and be gone after it, so
    // that the wait for loading begins only once the menu has closed.
    See("Add organization");
    Tap(organization);
    SeeNo("Add organization");
    WaitUntilLoaded();
}

void Journey::OpenTaskBoard()
{
    Tap("Tasks");
    See("Create Task");
    WaitUntilLoaded();
}

void Journey::OpenTask(quint64 taskId)
{
    Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
    See(QString("Task #%1").arg(taskId));
    WaitUntilLoaded();
}

void Journey::WaitUntilSignedIn()
{
    WaitUntil("the session to start", [] {
        // The instance can still be null while the app starts, so it is tested before its scene
        // handler is used.
        return AppGlobals::Instance && AppGlobals::Instance->SceneHandler->IsSceneLoaded(SceneName::OverlayScene);
    });
    Breathe();
}

void Journey::SignInQuietly(const QString& login)
{
    KeycloakAuthManager& auth = *AppGlobals::Instance->Keycloak->AuthManager;
    if (!auth.GetLatestCredentials())
        auth.InitializeCredentials(Engine::Json::Read<KeycloakCredentials>(sandbox.SignIn(login)));
}

QQuickItem* Journey::LoginPage() const
{
    return VisibleBrowserIn(Window()->contentItem());
}

void Journey::WaitOnLoginPage(const QString& condition)
{
    // The browser answers later, so its verdict is left in a list that both sides hold.
    QJSValue answers;
    WaitUntil("the login page, with " + condition, [&] {
        QQuickItem* browser = LoginPage();
        if (!browser)
            return false;
        QQmlEngine* engine = qmlEngine(browser);
        // Made once, when a browser first shows, because it needs that item's engine. Later turns
        // share the array, so an answer to an earlier turn still counts.
        if (answers.isUndefined())
            answers = engine->newArray();
        // Asks again on each turn, as the page may come to meet the condition later. Only a true
        // answer is pushed, so a false one leaves the length at 0, and `!!` makes the verdict a
        // plain boolean.
        engine
            ->evaluate("(browser, script, answers) => browser.runJavaScript(script, holds => holds && answers.push(1))")
            .call({engine->toScriptValue<QObject*>(browser), "!!(" + condition + ")", answers});
        return answers.property("length").toInt() > 0;
    });
}

void Journey::SeeLoginPage()
{
    // The page itself must have the focus too, as SubmitLoginPage types without clicking a field
    // first.
    WaitOnLoginPage("document.hasFocus() && document.activeElement.id == 'username'");
}

void Journey::SubmitLoginPage(const QString& login, const QString& password)
{
    SeeLoginPage();
    Type(login);
    Press(Qt::Key_Tab);
    Type(password);
    Press(Qt::Key_Return);
}

void Journey::SignInOnLoginPage(const QString& login)
{
    SubmitLoginPage(login, sandbox.Password());
    WaitUntilSignedIn();
}

} // namespace Testing
