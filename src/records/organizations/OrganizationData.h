#pragma once

#include "records/people/User.h"

namespace Tillora {

struct OrganizationData {
    QString Id;
    QString Name;
    QString Description;
    bool Enable = false;
    QString Icon; ///< An address; empty when there is no icon.
    std::optional<User> Owner;
    bool IsPublic = false;
    QStringList Domains;

    /// False for everyone when there is no owner.
    bool IsOwnedBy(const QString& userId) const { return Owner && !userId.isEmpty() && Owner->Id == userId; }
    static bool IsOwner(const Member& member, const OrganizationData& organization)
    {
        return organization.IsOwnedBy(member.Id);
    }
};
BOOST_DESCRIBE_STRUCT(OrganizationData, (), (Id, Name, Description, Enable, Icon, Owner, IsPublic, Domains))

} // namespace Tillora
