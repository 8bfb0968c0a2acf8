#pragma once

#include "core/net/HttpManager.h"
#include "records/MediaResult.h"
#include "records/tasks/AttachmentData.h"

namespace Tillora {

/// Posts a local file to the storage under `policy`, streaming it from disk. An unreadable file is a failed result.
Engine::Async<HttpResult> SetPostPolicyRequestAsync(const PresignedPostPolicy& policy, const MediaResult& media,
                                                    Engine::Cancellation cancellation = {});

} // namespace Tillora
