#pragma once

#include <optional>

namespace Tillora {

struct AndroidBuildVersion {
    static constexpr int Lollipop = 21;
    static constexpr int Marshmallow = 23;

    /// The device's API level; the runtime is asked once.
    static int SDK_INT();

    static inline std::optional<int> sdkInt;
};

namespace AndroidCookieUtils {

/// Empties the cookie store that Android's web views share. Failures are logged.
void ClearWebViewCookies();

} // namespace AndroidCookieUtils

} // namespace Tillora
