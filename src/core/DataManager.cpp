/*
 * Publishes one store to `Data()`, answers the ownership checks and carries unsent comments over a
 * log-out. The first store to wake is published; a later one takes over only if that one is
 * destroyed or gone.
 */
#include "core/DataManager.h"

namespace Tillora {

namespace {

DataManager* liveStore = nullptr;

} // namespace

DataManager::DataManager() = default;

DataManager::~DataManager()
{
    if (liveStore == this)
        liveStore = nullptr;
}

void DataManager::OnWake()
{
    if (!liveStore || liveStore->IsDestroyed())
        liveStore = this;
}

bool DataManager::KeepUnsentComments()
{
    auto& drafts = TaskRelatedData.CommentDrafts;
    if (drafts.empty())
        return false;
    // Filed under the user's id, which `ClearSession` wipes, hence the need to run before it.
    UnsentComments[UserData.User.Id].merge(drafts);
    return true;
}

void DataManager::GiveBackUnsentComments()
{
    // `extract` takes the entry out, so comments are given back once. A draft already there for
    // the same task stays.
    if (auto kept = UnsentComments.extract(UserData.User.Id))
        TaskRelatedData.CommentDrafts.merge(kept.mapped());
}

DataManager& Data()
{
    if (!liveStore)
        Engine::ThrowEmptyRef(typeid(liveStore));
    return *liveStore;
}

bool DataManager::OrganizationExists(const QString& organizationId) const
{
    return std::ranges::find(organizations, organizationId, &OrganizationData::Id) != organizations.end();
}

bool DataManager::IsUserOwnerOfOrganization() const
{
    return currentOrganization && currentOrganization->IsOwnedBy(UserData.User.Id);
}

bool DataManager::IsMemberOwnerOfOrganization(const Member& member) const
{
    return currentOrganization && currentOrganization->IsOwnedBy(member.Id);
}

} // namespace Tillora
