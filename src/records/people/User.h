#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

struct Member;

/// The person that other records point to: creator, author, owner, reporter, assignee.
struct User {
    QString Id;
    QString Email;
    QString Username;
    QString FirstName;
    QString LastName;

    Member ToMember() const;
    bool operator==(const User&) const = default;
};
BOOST_DESCRIBE_STRUCT(User, (), (Id, Email, Username, FirstName, LastName))

/// A person as listed among an organization's members.
struct Member {
    QString Id;
    QString Email;
    QString Username;
    QString FirstName;
    QString LastName;

    User ToUser() const { return {Id, Email, Username, FirstName, LastName}; }
    bool operator==(const Member&) const = default;
};
BOOST_DESCRIBE_STRUCT(Member, (), (Id, Email, Username, FirstName, LastName))

inline Member User::ToMember() const
{
    return {Id, Email, Username, FirstName, LastName};
}

struct OrganizationMemberResponseData {
    std::vector<Member> OrganizationMembers;

    bool IsListEmpty() const { return OrganizationMembers.empty(); }
};
BOOST_DESCRIBE_STRUCT(OrganizationMemberResponseData, (), (OrganizationMembers))

} // namespace Tillora
