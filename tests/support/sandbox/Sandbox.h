#pragma once

#include "engine/json/Value.h"
#include "engine/net/HttpHeaders.h"

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

class QProcess;

namespace Testing {

/// The sandbox server (sandbox/README.md) and its controls. Link `test_sandbox`.
///
/// The calls block without running the event loop, so the app stands still meanwhile. They throw on failure.
class Sandbox {
public:
    struct FormField {
        QString name;
        QString value;
        QString filename;
        QString contentType;
        qint64 size = 0;
    };

    /// An entry of the request log.
    struct Request {
        /// Empty when the header was not sent.
        QString Header(const QString& name) const;
        /// The variable at a path such as "input.title", as text.
        QString Variable(const QString& path) const;

        QString method;
        QString path;
        QString search;
        QString operation;
        QString query;
        Engine::Json::Value variables;
        Engine::Json::Value headers;
        Engine::Json::Value connectionParams;
        std::vector<FormField> form;
    };

    /// A token or code that the identity server has handed out.
    struct Secret {
        /// "access_token", "refresh_token", "id_token" or "code".
        QString kind;
        QString value;
    };

    /// What happens to the next `count` calls of an operation, or below a path.
    struct Fault {
        QString operation;
        QString path;
        int count = 1;
        int delayMs = 0;
        /// Waits for `Release`.
        bool hold = false;
        /// Loses the connection: a network error.
        bool drop = false;
        int status = 0;
        /// A GraphQL error with this message, and `errorCode`.
        QString error;
        QString errorCode = "Internal";
        /// The answer, as it is.
        std::optional<QString> body;
        /// For a subscription: these JSON texts as its messages.
        QStringList messages;
        /// A refresh that hands out no new refresh token: the answer leaves it out, and the one sent stays valid.
        bool keepRefreshToken = false;
    };

    /// The process's own sandbox, started on first use. It also makes the process trust its certificate.
    static Sandbox& Shared();
    /// A seeded UUID, which the README writes `kind/number`.
    static QString SeedId(int kind, int number);

    Sandbox();
    ~Sandbox();

    /// The app's configuration, for `--config`.
    const QString& ConfigPath() const { return configPath; }
    /// A value of the configuration by its path, such as "demo.modelUrl".
    QString Setting(const QString& path) const;
    const Engine::Json::Value& Config() const { return config; }
    /// The password of every login.
    const QString& Password() const { return password; }

    /// The identity server's token response for "owner", "worker" or "newcomer", by the password grant.
    QByteArray SignIn(const QString& login) const;
    /// The value of an "Authorization" header for that login.
    QString Authorization(const QString& login) const;

    /// Seeds afresh, and clears the log and the faults. Sign-ins stay valid.
    void Reset() const;
    void ExpireTokens(bool refreshTokensToo = false) const;
    /// The backend's tables, as stored.
    Engine::Json::Value State() const;

    /// What a colleague does on another phone: runs a query or mutation as that login, in that organization, and
    /// gives its data. A GraphQL error fails the test.
    Engine::Json::Value As(const QString& login, const QString& organization, const QString& query,
                           const Engine::Json::Value& variables = {}) const;

    /// Oldest first; all of them, or those of one operation.
    std::vector<Request> Requests(const QString& operation = {}) const;
    void ClearRequests() const;
    /// All since the sandbox started, whatever was reset or cleared since.
    std::vector<Secret> Issued() const;

    /// Gives the fault's id.
    int AddFault(const Fault& fault) const;
    /// Also releases what they hold.
    void ClearFaults() const;
    /// The calls that wait for `Release`.
    int HeldCount() const;
    /// The held calls whose client hung up before their release.
    int AbandonedCount() const;
    /// Lets held calls go on: all of them, or one fault's. Gives their number.
    int Release(std::optional<int> faultId = {}) const;

private:
    Engine::Json::Value AwaitReadyLine();
    Engine::Json::Value Control(const QByteArray& method, const QString& path, const QByteArray& body = "{}") const;
    /// A count that each fault of `GET /faults` has, over all of them.
    int SumOfFaults(const char* member) const;

    QTemporaryDir dataFolder;
    std::unique_ptr<QProcess> process;
    QString configPath;
    QString controlUrl;
    QString password;
    Engine::Json::Value config;
};

} // namespace Testing
