#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Tillora {

/// Stands for an "android.webkit.ValueCallback" in the Android runtime.
template<class T>
struct AndroidValueCallback {
    std::function<void(T)> callback;

    void onReceiveValue(T value) const
    {
        if (callback)
            callback(std::move(value));
    }
};

class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual void Call(const QString& method) = 0;
    virtual void Call(const QString& method, AndroidValueCallback<bool> argument) = 0;
};

/// The way into the Android runtime. An exception there is a `std::exception` here.
class AndroidBridge {
public:
    /// Empty on every other system.
    static inline std::unique_ptr<AndroidBridge> Instance;

    /// @throws std::runtime_error when there is none
    static AndroidBridge& Get();

    virtual ~AndroidBridge() = default;

    virtual int GetStaticInt(const QString& className, const QString& field) = 0;
    virtual std::unique_ptr<AndroidObject> CallStatic(const QString& className, const QString& method) = 0;
    /// Hands `work` to the current activity's "runOnUiThread".
    virtual void RunOnUiThread(std::function<void()> work) = 0;
};

} // namespace Tillora
