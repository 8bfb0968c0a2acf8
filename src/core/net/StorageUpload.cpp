/*
 * Builds a multipart form from the policy's fields, with the file as its last part, and posts it
 * through HttpManager.
 */
#include "core/net/StorageUpload.h"

namespace Tillora {

Engine::Async<HttpResult> SetPostPolicyRequestAsync(const PresignedPostPolicy& policy, const MediaResult& media,
                                                    Engine::Cancellation cancellation)
{
    Engine::MultipartForm form;
    for (const auto& [name, value] : policy.FormData)
        form.AddText(name, value, "text/plain; charset=utf-8");
    // The storage ignores whatever follows the file.
    form.AddFile("file", media.FileName, "application/octet-stream", media.Path);
    // A plain http address is moved to https first. Without callbacks, the outcome reaches the
    // caller only as the returned result.
    return HttpManager::PostAsync(QString(policy.Url).replace("http://", "https://"), std::move(form), {}, {},
                                  std::move(cancellation));
}

} // namespace Tillora
