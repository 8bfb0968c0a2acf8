/*
 * Clears the web view cookies by way of the Android bridge. ClearWebViewCookies only hands the
 * work to the UI thread; the removal itself picks its Java method by API level. Each of the two
 * stages catches its own exceptions, so a failure ends in the log and not at the caller.
 */
#include "identity/android/AndroidCookieUtils.h"

#include "engine/runtime/Vocabulary.h"
#include "identity/android/AndroidBridge.h"

namespace Tillora {
namespace {

void RemoveCookies()
{
    const auto cookieManager = AndroidBridge::Get().CallStatic("android.webkit.CookieManager", "getInstance");
    if (!cookieManager) {
        Log::Error("[AndroidCookieUtils] Failed to get CookieManager instance on UI thread.");
    } else if (AndroidBuildVersion::SDK_INT() >= AndroidBuildVersion::Lollipop) {
        Log::Info("[AndroidCookieUtils] Running on UI thread. Calling removeAllCookies(callback)... (API 21+)");
        // The removal reports its result through the callback, so the lines below run without
        // waiting for it.
        cookieManager->Call("removeAllCookies", {[](bool removed) {
                                Log::Info("[AndroidCookieUtils] removeAllCookies completed: {0}", removed);
                            }});
        Log::Info("[AndroidCookieUtils] Calling flush()...");
        // Asks the cookie manager to write its state to persistent storage; this method exists
        // from API 21 on.
        cookieManager->Call("flush");
    } else {
        Log::Info("[AndroidCookieUtils] Running on UI thread. Calling removeAllCookie()... (pre-API 21)");
        cookieManager->Call("removeAllCookie");
        Log::Info("[AndroidCookieUtils] Pre-API 21 cookie removal commands sent.");
    }
}

// The handler in ClearWebViewCookies covers only the dispatch. Work that runs later on the UI
// thread needs this one, or its exception would escape into the runner.
void TryRemoveCookies()
{
    try {
        RemoveCookies();
    } catch (const std::exception& failure) {
        Log::Error("[AndroidCookieUtils] Exception inside runOnUiThread Runnable: {0}", failure.what());
    }
}

} // namespace

int AndroidBuildVersion::SDK_INT()
{
    // If the bridge throws, the cache stays empty and the next call asks again.
    if (!sdkInt)
        sdkInt = AndroidBridge::Get().GetStaticInt("android.os.Build$VERSION", "SDK_INT");
    return *sdkInt;
}

void AndroidCookieUtils::ClearWebViewCookies()
{
    try {
        AndroidBridge::Get().RunOnUiThread(TryRemoveCookies);
        Log::Info("[AndroidCookieUtils] Dispatched cookie removal to UI thread.");
    } catch (const std::exception& failure) {
        Log::Error("[AndroidCookieUtils] Failed to dispatch to UI thread: {0}", failure.what());
    }
}

} // namespace Tillora
