#pragma once

#include "engine/net/Http.h"

namespace Tillora {

struct HttpResult {
    bool IsSuccess = false; ///< The status is 2xx.
    QString ResponseData;
    std::optional<int> HttpStatusCode;
    std::optional<Engine::HttpHeaders> Headers;
    QString ErrorMessage;
    std::optional<QString> Exception; ///< Why no answer came.
};

/// Posts a body, such as an upload's form, and reports the outcome as a result.
class HttpManager {
public:
    using Callback = std::function<void(const HttpResult&)>;

    /// Never fails its caller.
    static Engine::Async<HttpResult> PostAsync(QString url, Engine::HttpBody content, Callback onSuccess = {},
                                               Callback onFailure = {}, Engine::Cancellation cancellation = {});
};

} // namespace Tillora
