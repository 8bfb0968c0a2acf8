/*
 * Signs in, out and in again against the sandbox's identity server, on the real login page and
 * through the developer pages. Scripted faults stand for a server that is down, and the app's log
 * and the sandbox's record of requests show what happened out of sight. Both records go on growing
 * during a test, so they are cleared, or their counts chosen, with the earlier steps in mind.
 */
#include "SignInJourney.h"
#include "journeys/support/Secrets.h"

#include <QDirIterator>

using namespace Tillora;

namespace {

// Joins the content of the files in the folder and its subfolders, hidden ones included, and
// passes over those that cannot be opened. Latin-1 turns each byte into one character, so binary
// files do not break the search and plain ASCII secrets are still found.
QString AllFilesBelow(const QString& folder)
{
    QByteArray content;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            content += file.readAll();
    }
    return QString::fromLatin1(content);
}

} // namespace

TEST_F(SignInJourney, SignsInOnTheLoginPageAndStaysSignedInAfterARestart)
{
    StartApp();
    SignInOnLoginPage("owner");
    EXPECT_EQ(SignedInUser(), "owner");
    EXPECT_TRUE(IsOpen(SceneName::OrganizationScene));
    EXPECT_EQ(Data().currentOrganization->Id, GreenValley);
    EXPECT_EQ(Data().ActiveStatusNames, QStringList({"To Do", "In Progress", "In Review"}));
    EXPECT_EQ(Data().Devices.size(), 6u);

    // Collected while the app runs, since the tokens are read from its data. The loop adds the
    // form fields of the code exchange whose names start with "code".
    QStringList secrets{sandbox.Password(), Data().Auth.access_token, Data().Auth.refresh_token, Data().Auth.id_token};
    for (const auto& field : WaitForRequest("authorization_code").form) {
        if (field.name.startsWith("code"))
            secrets << field.value;
    }
    // The app quits first, so that what it writes on closing is searched as well.
    QuitApp();
    const QString written = AllFilesBelow(dataFolder.path()) + log.Lines().join('\n');
    for (const QString& secret : secrets)
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();

    sandbox.ClearRequests();
    StartApp();
    WaitUntilSignedIn();
    EXPECT_EQ(SignedInUser(), "owner");
    EXPECT_EQ(sandbox.Requests("refresh_token").size(), 1u);
    // The log covers both runs, so the one line allowed is that of the first start.
    EXPECT_EQ(log.Lines().filter("Authorization URL").size(), 1) << "the login page opened again";
}

TEST_F(SignInJourney, TheSecretsCheckFindsTokensThatWereNeverSentBack)
{
    StartSignedIn();
    // The refresh gave both; the app keeps them and has sent neither.
    const QString refreshToken = Data().Auth.refresh_token;
    const QString idToken = Data().Auth.id_token;
    const QString planted = dataFolder.filePath("planted.txt");
    QFile file(planted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(refreshToken.toUtf8());
    file.close();

    // One token is planted in a file and the other in a made-up log line, so the check has to find
    // both kinds of place. It must report them although no request has carried them.
    const QStringList exposed = Testing::ExposedSecrets(sandbox, {"id " + idToken}, dataFolder.path());
    QFile::remove(planted);
    EXPECT_THAT(exposed,
                testing::UnorderedElementsAre("a refresh token stands in " + planted, "an ID token stands in the log"));
}

TEST_F(SignInJourney, AWrongPasswordCanBeCorrected)
{
    StartApp();
    SubmitLoginPage("worker", "not the password");
    // Waits for the error and for the focus to be in the password field, because the typing below
    // goes to whatever has the focus.
    WaitOnLoginPage("document.querySelector('#error') && document.activeElement.id == 'password'");

    Type(sandbox.Password());
    Press(Qt::Key_Return);
    WaitUntilSignedIn();
    EXPECT_EQ(SignedInUser(), "worker");
}

TEST_F(SignInJourney, ARedirectWithAWrongStateIsRefused)
{
    StartApp();
    SeeLoginPage();

    // As if someone had lured the user into a sign-in of their own making.
    QString forged = log.Lines().filter("Authorization URL: ").last().section(' ', 2);
    forged.replace("&state=", "&state=forged");
    // Marks the present document. A newly loaded one lacks the mark, so its absence shows that the
    // forged page has replaced the old one; without this the form could be filled in on the page
    // about to go.
    WaitOnLoginPage("window.stale = true");
    LoginPage()->setProperty("url", QUrl(forged));
    WaitOnLoginPage("!window.stale");
    SubmitLoginPage("owner", sandbox.Password());

    WaitUntil("the refusal", [this] { return log.Contains("NEW LOG IN REQUEST"); });
    EXPECT_TRUE(log.Contains("State mismatch!"));
    // The state is checked before the code is used: no exchange may have been asked for.
    EXPECT_TRUE(sandbox.Requests("authorization_code").empty());

    SignInOnLoginPage("owner");
}

TEST_F(SignInJourney, KeepsTryingWhileTheIdentityServerIsDown)
{
    // The first request gets an error status and those after it a broken connection, so the app
    // has to go on trying after both kinds of failure.
    sandbox.AddFault({.path = "/realms/", .count = 1, .status = 503});
    sandbox.AddFault({.path = "/realms/", .count = 1000, .drop = true});
    StartApp();
    See("No connection");
    WaitUntil("a second failure", [this] { return log.Lines().filter("LOGIN FAILED RETRYING").size() >= 2; });
    Screenshot("login-offline");

    // Most of the 1000 dropped requests are still to come and would block the sign-in.
    sandbox.ClearFaults();
    SignInOnLoginPage("owner");
    EXPECT_FALSE(Sees("No connection"));
}

TEST_F(SignInJourney, TheNextUserGetsNothingOfTheOneWhoLoggedOut)
{
    StartApp();
    SignInOnLoginPage("owner");
    Data().IsWorkerViewMode = true;

    Keycloak().AuthEvents->OnLogOutRequest.Raise();
    SeeLoginPage();
    EXPECT_FALSE(IsOpen(SceneName::OrganizationScene));
    EXPECT_EQ(Data().Auth.access_token, "");
    // The view mode outlives the log-out, unlike the tokens and the organization's data.
    EXPECT_TRUE(Data().IsWorkerViewMode);

    sandbox.ClearRequests();
    SignInOnLoginPage("newcomer");
    EXPECT_EQ(SignedInUser(), "newcomer");
    EXPECT_TRUE(IsOpen(SceneName::CreateJoinOrganizationScene));
    EXPECT_TRUE(Data().IsNoOrganizations() && Data().Devices.empty() && Data().OrganizationRelatedData.Members.empty());
    // The requests were cleared before this sign-in, so they are the newcomer's own. An
    // organization in a header could only be left over from the owner.
    for (const auto& request : sandbox.Requests())
        EXPECT_EQ(request.Header("organization"), "") << request.operation.toStdString();
}

TEST_F(SignInJourney, TheDemoPageShowsEachResult)
{
    OpenDeveloperPage("Sign-in demo");
    Tap("Refresh token");
    See("No request yet.");

    Tap("Log in");
    SeeLoginPage();
    Screenshot("dev-sign-in");
    Tap("Close the login page");
    See("login operation canceled");

    Keycloak().WebViewManager->animateShowHide = true;
    Tap("Log in");
    SubmitLoginPage("owner", sandbox.Password());
    See("LOGIN success!!!");
    // With the animation on, the page stays there for a while after the success is shown. The wait
    // keeps it from covering the next taps.
    WaitUntil("the login page to fade out", [this] { return !LoginPage(); });
    Tap("Refresh token");
    See("RERESH TOKEN sucess!!!");

    // The fault serves one request, so the first log-out shows the error and the second succeeds.
    sandbox.AddFault({.operation = "logout", .status = 503});
    Tap("Log out");
    See("LOGOUT error: *503*");
    Tap("Log out");
    See("LOGOUT sucess!!!");

    Tap("Log in");
    SeeLoginPage();
    Tap("Back");
    See("Developer pages");
    // Leaving the demo while its login page is open has to end the login as well, not just hide
    // it.
    EXPECT_FALSE(Keycloak().AuthManager->LoginIsInProgress());
}

TEST_F(SignInJourney, ADeveloperPageThatNeedsASessionSignsInFirst)
{
    StartApp({.developerPages = true});
    // The property is set on the list's entry, which makes a page that otherwise opens freely ask
    // for a session first.
    See("Sign-in demo")->setProperty("needsSignIn", true);
    Tap("Sign-in demo");
    SignInOnLoginPage("worker");
    See("No request yet.");
    EXPECT_EQ(Data().currentOrganization->Id, GreenValley);

    Tap("Back");
    OpenDeveloperPage("Sign-in demo");
    See("No request yet.");
    EXPECT_EQ(SignedInUser(), "worker");
    // The second opening finds the session of the first, so the code was exchanged once in all.
    EXPECT_EQ(sandbox.Requests("authorization_code").size(), 1u);
}

TEST_F(SignInJourney, ALockedDeveloperPageWhoseSignInFailsLeadsBackToTheList)
{
    sandbox.AddFault({.path = "/realms/", .count = 1000, .drop = true});
    StartApp({.developerPages = true});
    Tap("Sensor graph test");
    See("The login page could not be loaded*");
    Snapshot("dev-sign-in-failed");
    EXPECT_EQ(SeeToast("Request Error"), "The login page could not be loaded, so the page did not open.");
    // The failed sign-in must leave the list usable: a page that needs no session still opens.
    Tap("Gallery: controls");
    SeeNo("Developer pages");
    Tap("Back");

    // The identity server answers again, so this time the login page comes up and the user closes
    // it. The toast then speaks of a cancelled sign-in and not of a page that could not be loaded.
    sandbox.ClearFaults();
    Tap("Sensor graph test");
    SeeLoginPage();
    Screenshot("dev-sign-in-for-a-page");
    Tap("Close the login page");
    EXPECT_EQ(SeeToast("Request Error"), "The sign-in was cancelled, so the page did not open.");
    See("Developer pages");
    EXPECT_FALSE(IsOpen(SceneName::LoginScene)) << "it would ask again, over the list";

    Tap("Sensor graph test");
    SignInOnLoginPage("owner");
    See("Greenhouse Temp Sensor");
}

using SignInTour = Testing::Journey;

TEST_F(SignInTour, LoginPage)
{
    StartApp();
    SeeLoginPage();
    Screenshots("login");
    SignInOnLoginPage("owner");
}
