#include "identity/web/WebEngine.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

namespace Tillora::WebEngine {
namespace {

/// Passes on what a page does. It outlives its listener by a fade-out, and refuses all requests from then on.
class PageWatcher : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        if (!Allows(request.requestUrl()))
            request.block(true);
    }

    /// A redirect to a scheme that the browser does not know never becomes a request, so the interceptor misses it.
    /// The listener hears of it here, and it is not handed to another program.
    Q_INVOKABLE bool AllowsNavigation(const QUrl& url)
    {
        if (QStringList{"http", "https", "about"}.contains(url.scheme()))
            return true;
        Allows(url);
        return false;
    }

    Q_INVOKABLE void ReportFinished()
    {
        if (listener)
            listener->PageFinishedLoading();
    }

    Q_INVOKABLE void ReportError(int code, const QString& message)
    {
        if (listener)
            listener->LoadingErrorReceived(code, message);
    }

    Q_INVOKABLE void ReportClose()
    {
        if (listener)
            listener->CloseRequested();
    }

    WebView::Listener* listener = nullptr;

private:
    bool Allows(const QUrl& url) { return listener && listener->ShouldHandleLogic(url.toString(QUrl::FullyEncoded)); }
};

class View : public WebView {
public:
    View(QQmlEngine* engine, Listener& listener, const Options& options)
    {
        // A profile without a name keeps everything in memory, so no visit knows of the one before.
        auto profile = std::make_unique<QQuickWebEngineProfile>();
        watcher = new PageWatcher(profile.get());
        watcher->listener = &listener;
        profile->setUrlRequestInterceptor(watcher);

        QQmlComponent file(engine, QUrl("qrc:/qt/qml/Tillora/Identity/WebPage.qml"));
        page = qobject_cast<QQuickItem*>(file.createWithInitialProperties({
            {"parent", QVariant::fromValue(options.area)},
            {"profile", QVariant::fromValue(profile.get())},
            {"watcher", QVariant::fromValue<QObject*>(watcher)},
            {"toolbar", QVariant::fromValue(options.toolbar)},
            {"fadeSeconds", options.fadeSeconds},
        }));
        if (!page)
            throw std::runtime_error(file.errorString().toStdString());
        page->setParent(options.area);
        profile.release()->setParent(page); // the last child, so it goes after the browser that uses it
    }

    ~View() override
    {
        if (watcher)
            watcher->listener = nullptr;
        if (!page)
            return;
        if (const bool fadingOut = page->isVisible() && !page->property("shown").toBool(); fadingOut)
            QObject::connect(page, &QQuickItem::visibleChanged, page, &QObject::deleteLater);
        else
            page->deleteLater();
    }

    void Load(const QString& url) override { Set("url", QUrl(url)); }
    void Show() override { Set("shown", true); }
    void Hide() override { Set("shown", false); }

    void Stop() override
    {
        if (page)
            QMetaObject::invokeMethod(page, "stop");
    }

private:
    void Set(const char* property, const QVariant& value)
    {
        if (page)
            page->setProperty(property, value);
    }

    QPointer<QQuickItem> page;
    QPointer<PageWatcher> watcher;
};

} // namespace

void Prepare()
{
    // Chromium refuses to run its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
}

std::unique_ptr<WebView> CreateView(QQmlEngine* engine, WebView::Listener& listener, const WebView::Options& options)
{
    if (!engine || !options.area)
        throw std::runtime_error("there is no window to show the page in");
    return std::make_unique<View>(engine, listener, options);
}

} // namespace Tillora::WebEngine

#include "WebEngine.moc"
