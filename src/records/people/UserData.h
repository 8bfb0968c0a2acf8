/*
 * Models the signed-in user in two parts: the claims of the access token and the plain User record
 * that other records point to. Claims with keyed entries, such as resource access and
 * organizations, become dictionaries of small described structs.
 */
#pragma once

#include "records/people/User.h"

#include <QDateTime>

namespace Tillora {

struct RealmAccess {
    QStringList Roles;
};
BOOST_DESCRIBE_STRUCT(RealmAccess, (), (Roles))

struct ResourceAccessEntry {
    QStringList Roles;
};
BOOST_DESCRIBE_STRUCT(ResourceAccessEntry, (), (Roles))

struct OrganizationEntry {
    QString Id;
    // This and the next two are lists of text, the public flag included, and each may be empty, so
    // check before taking a first element.
    QStringList Owner;
    QStringList Icon;
    QStringList IsPublic;
};
BOOST_DESCRIBE_STRUCT(OrganizationEntry, (), (Id, Owner, Icon, IsPublic))

/// The claims of an access token.
struct UserInfoKeyCloakData {
    qint64 Exp = 0;
    qint64 Iat = 0;
    QString Sub;
    QStringList AllowedOrigins;
    std::optional<Tillora::RealmAccess> RealmAccess;
    Engine::Json::Dictionary<ResourceAccessEntry> ResourceAccess;
    QString Scope;
    bool EmailVerified = false;
    QString Name;
    QString PreferredUsername;
    QString GivenName;
    QString FamilyName;
    QString Email;
    Engine::Json::Dictionary<OrganizationEntry> Organizations;

    // Exp counts whole seconds since 1970, not milliseconds: 86400 gives 1970-01-02 00:00 UTC.
    // Left at 0, it gives the epoch itself, a moment long past.
    QDateTime ExpirationDateTime() const { return QDateTime::fromSecsSinceEpoch(Exp, Qt::UTC); }
    QDateTime IssuedAtDateTime() const { return QDateTime::fromSecsSinceEpoch(Iat, Qt::UTC); }

    // Pairs a member's name with its key in the token, so renaming a member means changing its
    // pair too. Organizations, for example, goes with the singular "organization".
    static constexpr Engine::Json::Key JsonKeys[] = {
        {"AllowedOrigins", "allowed-origins"},
        {"RealmAccess", "realm_access"},
        {"ResourceAccess", "resource_access"},
        {"EmailVerified", "email_verified"},
        {"PreferredUsername", "preferred_username"},
        {"GivenName", "given_name"},
        {"FamilyName", "family_name"},
        {"Organizations", "organization"},
    };
};
BOOST_DESCRIBE_STRUCT(UserInfoKeyCloakData, (),
                      (Exp, Iat, Sub, AllowedOrigins, RealmAccess, ResourceAccess, Scope, EmailVerified, Name,
                       PreferredUsername, GivenName, FamilyName, Email, Organizations))

/// The signed-in user.
struct UserData {
    UserInfoKeyCloakData UserInfoKeyCloak;
    Tillora::User User;
};

} // namespace Tillora
