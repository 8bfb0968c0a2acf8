/*
 * Finds which anchors, groups and facilities belong together by scanning the session store's
 * lists. The localization provider is the link: its `Id` is what an anchor holds as
 * `AnchorsGroupID`, its `Content` is the group, and its `SceneID` is the facility's id. A group
 * thus leads to its provider, and the provider's id to the anchors; an anchor leads to its
 * facility the other way round. Each query scans again, so nothing here needs refreshing when the
 * store is loaded anew.
 */
#include "core/DataManager.h"
#include "core/Queries.h"

namespace Tillora {

using namespace Queries;

using AnchorPtr = DataManager::AnchorPtr;
using GroupPtr = DataManager::GroupPtr;
using ProviderPtr = DataManager::ProviderPtr;

namespace {

// Filters the providers first and takes their groups afterwards, so that a condition can test the
// provider's own fields, such as its scene or schema name.
template<class Condition>
std::vector<GroupPtr> GroupsWhere(const std::vector<ProviderPtr>& providers, Condition condition)
{
    return Collect(Where(providers, condition), &LocalizationProvider::Group);
}

// `AnchorsGroupID` holds a provider's id, so that is what must be passed. If three anchors hold
// P1, P2 and P1, asking for P1 gives the first and the third.
std::vector<AnchorPtr> AnchorsOf(const std::vector<AnchorPtr>& anchors, const QString& providerId)
{
    return Where(anchors, [&](const AnchorData& anchor) { return anchor.AnchorsGroupID == providerId; });
}

} // namespace

QString DataManager::ProviderIdOf(const GroupPtr& anchorsGroup) const
{
    const auto provider = GetLocalizationProviderFromAnchorsGroup(anchorsGroup);
    return provider ? provider->Id : QString();
}

std::vector<AnchorPtr> DataManager::LocalizationProviderToAnchorDataList(const ProviderPtr& localizationProvider) const
{
    return localizationProvider ? AnchorsOf(Anchors(), localizationProvider->Id) : std::vector<AnchorPtr>();
}

std::vector<AnchorPtr> DataManager::AnchorsGroupToAnchorDataList(const GroupPtr& anchorsGroup) const
{
    return anchorsGroup ? AnchorsOf(Anchors(), ProviderIdOf(anchorsGroup)) : std::vector<AnchorPtr>();
}

std::vector<std::shared_ptr<ImageAnchor>> DataManager::AnchorGroupToImageAnchors(const GroupPtr& anchorsGroup) const
{
    return Collect(AnchorsGroupToAnchorDataList(anchorsGroup), &AnchorData::Image);
}

std::vector<AnchorPtr> DataManager::DesiredAnchorGroupToAnchorDataList() const
{
    return AnchorsGroupToAnchorDataList(DesiredAnchorGroup);
}

std::vector<GroupPtr> DataManager::GetOrganizationAnchorGroups() const
{
    if (Providers().empty())
        return {};
    Log::Info("Localization provider count: {0}", Providers().size());
    const auto groups = Collect(Providers(), &LocalizationProvider::Group);
    for (const auto& group : groups)
        Log::Info("added anchors group {0}", group->Name);
    return groups;
}

std::vector<GroupPtr> DataManager::GetOrganizationAnchorGroups(const QString& metadataSchemaDefinitionName) const
{
    // The schema name must match exactly, case included.
    return GroupsWhere(Providers(), [&](const LocalizationProvider& provider) {
        return provider.MetadataSchemaDefinitionName == metadataSchemaDefinitionName;
    });
}

std::vector<GroupPtr> DataManager::GetFacilityAnchorGroups(const QString& facilityID) const
{
    if (Providers().empty()) {
        Log::Warning("[GetFacilityAnchorGroups] LocalizationProviders is null for facilityID: {0}", facilityID);
        return {};
    }
    Log::Info("[GetFacilityAnchorGroups] facilityID={0}, total providers={1}", facilityID, Providers().size());
    // The log line sits inside the condition, so providers that do not match are logged too.
    // `Content` can be null, which is why the type name has a fallback.
    const auto groups = GroupsWhere(Providers(), [&](const LocalizationProvider& provider) {
        Log::Info("[GetFacilityAnchorGroups] provider sceneID={0}, type={1}", provider.SceneID,
                  provider.Content ? provider.Content->__typename() : QString());
        return provider.SceneID == facilityID;
    });
    Log::Info("[GetFacilityAnchorGroups] matched {0} groups", groups.size());
    return groups;
}

std::vector<GroupPtr> DataManager::GetFacilityAnchorGroups(const QString& facilityID,
                                                           const QString& metadataSchemaDefinitionName) const
{
    return GroupsWhere(Providers(), [&](const LocalizationProvider& provider) {
        return provider.SceneID == facilityID && provider.MetadataSchemaDefinitionName == metadataSchemaDefinitionName;
    });
}

std::vector<GroupPtr> DataManager::GetSpaceAnchorGroups(const QString& facilityID) const
{
    // `IsSpaceSchema` decides which schema names count, so this can take in more than one, unlike
    // the overload that compares with a single name.
    return GroupsWhere(Providers(), [&](const LocalizationProvider& provider) {
        return provider.SceneID == facilityID
            && ProviderSchemaNames::IsSpaceSchema(provider.MetadataSchemaDefinitionName);
    });
}

ProviderPtr DataManager::GetLocalizationProviderFromAnchorsGroup(const GroupPtr& anchorsGroup) const
{
    // Compares pointers, so a copy of a group finds no provider. Without the null check, a null
    // group would match a provider whose `Content` is null.
    return First(Providers(), [&](const LocalizationProvider& provider) {
        return anchorsGroup && provider.Content == anchorsGroup;
    });
}

ProviderPtr DataManager::GetLocalizationProviderFromAnchorData(const AnchorPtr& anchorData) const
{
    // The null check stands before the read of `AnchorsGroupID`, so a null anchor matches no
    // provider and the result is null.
    return First(Providers(), [&](const LocalizationProvider& provider) {
        return anchorData && provider.Id == anchorData->AnchorsGroupID;
    });
}

QString DataManager::GetMetadataSchemaForAnchorData(const AnchorPtr& anchorData) const
{
    const auto provider = GetLocalizationProviderFromAnchorData(anchorData);
    return provider ? provider->MetadataSchemaDefinitionName : QString();
}

GroupPtr DataManager::GetAnchorsGroupFromAnchorData(const AnchorPtr& anchorData) const
{
    // A provider with the right id but no group is passed over and the search goes on, so a found
    // provider has a group to return.
    const auto found = First(Providers(), [&](const LocalizationProvider& provider) {
        return anchorData && provider.Id == anchorData->AnchorsGroupID && provider.Group();
    });
    return found ? found->Group() : nullptr;
}

AnchorPtr DataManager::GetAnchorDataFromAnchorId(const QString& anchorId) const
{
    return First(Anchors(), [&](const AnchorData& anchor) { return anchor.Id == anchorId; });
}

QString DataManager::GetFacilityIDFromAnchorData(const AnchorPtr& anchorData) const
{
    // Needed here because `Id` is read below, before the null-tolerant lookups get their turn.
    if (!anchorData)
        return {};
    // Looks the anchor up again by id, so the store's own entry decides the provider even if the
    // caller holds an older copy. An anchor that is no longer in the store gives an empty id.
    const auto provider = GetLocalizationProviderFromAnchorData(GetAnchorDataFromAnchorId(anchorData->Id));
    return provider ? provider->SceneID : QString();
}

} // namespace Tillora
