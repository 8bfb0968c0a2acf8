#pragma once

#include <QString>

#include <functional>

class QQmlComponent;
class QQuickItem;

namespace Tillora {

/// An embedded browser for one visit: it starts hidden, with no cache, cookies or stored data, and leaves none behind.
/// It accepts cookies of other sites, and ignores the system's back button. Its listener may destroy it in any report.
class WebView {
public:
    class Listener {
    public:
        /// Asked before every request; false refuses it.
        virtual bool ShouldHandleLogic(const QString& url) = 0;
        virtual void PageFinishedLoading() = 0;
        virtual void LoadingErrorReceived(int errorCode, const QString& errorMessage) = 0;
        virtual void CloseRequested() = 0;

    protected:
        ~Listener() = default;
    };

    struct Options {
        /// The item that the view covers and follows.
        QQuickItem* area = nullptr;
        /// The look of the toolbar, if one is wanted: an item whose `browser` property receives an object with
        /// `canGoBack`, `canGoForward`, `goBack()`, `goForward()` and `close()`.
        QQmlComponent* toolbar = nullptr;
        /// For showing and hiding; 0 for none.
        float fadeSeconds = 0;
    };

    virtual ~WebView() = default;

    virtual void Load(const QString& url) = 0;
    virtual void Stop() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Tillora
