#pragma once

#include "records/organizations/OrganizationData.h"
#include "records/placement/LocalizationProvider.h"
#include "records/tasks/TaskData.h"

namespace Tillora {

// Questions about a record that only the session store can answer.

/// Of the provider whose content is this very group; empty, or 0, when there is none.
QString GetProviderID(const AnchorsGroup& group);
std::optional<User> GetCreator(const AnchorsGroup& group);
quint64 GetCreatedAt(const AnchorsGroup& group);

bool IsAuthorMe(const CommentData& comment);
/// Whether the signed-in user owns it.
bool IsOwner(const OrganizationData& organization);

/// The new value of one field of an update's mask, as `TaskDetailsData::SetField` takes it; or nothing.
/// @throws std::invalid_argument for an unknown priority
TaskFieldValue GetFieldValueFromPayload(const UpdateTaskPayloadInput& payload, const QString& fieldName);

} // namespace Tillora
