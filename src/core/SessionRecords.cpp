/*
 * Answers questions about single records with the help of the session store behind `Data()`. A
 * group is traced to the provider that holds it, an author or owner is compared with the signed-in
 * user, and a field named by an update's mask is turned into a `TaskFieldValue`. A failed lookup
 * gives an empty value or 0, so callers need no separate check before asking.
 */
#include "core/SessionRecords.h"

#include "core/DataManager.h"
#include "core/Queries.h"

namespace Tillora {

namespace {

std::shared_ptr<LocalizationProvider> ProviderOf(const AnchorsGroup& group)
{
    const auto& providers = Data().OrganizationRelatedData.LocalizationProviders.Items;
    if (providers.empty())
        Log::Error("No localization providers found");
    // Compares addresses, not contents: a copy of a group finds no provider, even if it is equal
    // in every field.
    return Queries::First(providers,
                          [&](const LocalizationProvider& provider) { return provider.Content.get() == &group; });
}

// An absent optional becomes a default-constructed `TaskFieldValue`, the same answer that an
// unknown field name gets.
template<class T>
TaskFieldValue OrNothing(const std::optional<T>& value)
{
    return value ? TaskFieldValue(*value) : TaskFieldValue();
}

std::optional<User> FindAssignee(const QString& id)
{
    Log::Info("AssigneeID: {0}", id);
    const auto& members = Data().OrganizationRelatedData.Members;
    const auto member = std::ranges::find(members, id, &Member::Id);
    Log::Info("Member with ID {0}: {1}", id, member == members.end() ? QString() : member->Username);
    if (member != members.end())
        return member->ToUser();
    Log::Warning("No member found with ID: {0}", id);
    return std::nullopt;
}

} // namespace

QString GetProviderID(const AnchorsGroup& group)
{
    const auto provider = ProviderOf(group);
    return provider ? provider->Id : QString();
}

std::optional<User> GetCreator(const AnchorsGroup& group)
{
    const auto provider = ProviderOf(group);
    return provider ? provider->Creator : std::nullopt;
}

quint64 GetCreatedAt(const AnchorsGroup& group)
{
    const auto provider = ProviderOf(group);
    return provider ? provider->CreatedAt : 0;
}

// A comment without an author counts as someone else's.
bool IsAuthorMe(const CommentData& comment)
{
    return comment.Author && comment.Author->Id == Data().UserData.User.Id;
}

bool IsOwner(const OrganizationData& organization)
{
    return organization.IsOwnedBy(Data().UserData.User.Id);
}

// Names are matched exactly, with case: "Title" is found, "title" ends in the warning below.
TaskFieldValue GetFieldValueFromPayload(const UpdateTaskPayloadInput& payload, const QString& fieldName)
{
    if (fieldName == u"Title")
        return OrNothing(payload.Title);
    if (fieldName == u"Description")
        return OrNothing(payload.Description);
    if (fieldName == u"StatusName")
        return OrNothing(payload.StatusName);
    if (fieldName == u"ProjectID")
        return OrNothing(payload.ProjectID);
    // A name that matches no `TaskType` gives nothing, whereas an unknown priority throws.
    if (fieldName == u"Type")
        return OrNothing(Engine::EnumFromName<TaskType>(payload.Type.value_or(QString())));
    if (fieldName == u"StartTime")
        return OrNothing(payload.StartTime);
    if (fieldName == u"DueTime")
        return OrNothing(payload.DueTime);
    if (fieldName == u"Priority")
        return TaskDetailsData::StringToTaskPriority(payload.Priority.value_or(QString()));
    // The ID is resolved to a full user; one that no member has gives the same nothing as an
    // absent ID, plus a warning in the log.
    if (fieldName == u"AssigneeID")
        return OrNothing(payload.AssigneeID ? FindAssignee(*payload.AssigneeID) : std::nullopt);
    Log::Warning("Unknown field in UpdateMask: {0}", fieldName);
    return {};
}

} // namespace Tillora
