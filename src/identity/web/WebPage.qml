import QtQuick
import QtQuick.Layouts
import QtWebEngine

// What WebEngine.cpp shows: a browser with an optional toolbar, above everything else in its parent.
ColumnLayout {
    id: page

    required property WebEngineProfile profile
    required property var watcher
    required property Component toolbar
    required property real fadeSeconds
    property alias url: browser.url
    property bool shown: false
    readonly property int abortedError: -3

    function stop() {
        browser.stop();
    }

    function report(load) {
        if (load.status === WebEngineView.LoadSucceededStatus) {
            watcher.ReportFinished();
        } else if (load.status === WebEngineView.LoadFailedStatus && load.errorCode !== abortedError) {
            // A page that comes with a client error, such as for a wrong password, is there to be read.
            if (load.errorCode >= 400 && load.errorCode < 500)
                watcher.ReportFinished();
            else
                watcher.ReportError(load.errorCode, load.errorString);
        }
    }

    anchors.fill: parent
    z: 1000
    spacing: 0
    opacity: shown ? 1 : 0
    visible: opacity > 0
    onVisibleChanged: {
        if (visible)
            browser.forceActiveFocus();
    }

    Behavior on opacity {
        enabled: page.fadeSeconds > 0

        NumberAnimation { duration: page.fadeSeconds * 1000 }
    }

    Loader {
        sourceComponent: page.toolbar
        Layout.fillWidth: true
        onLoaded: item.browser = browser
    }

    WebEngineView {
        id: browser

        function close() {
            page.watcher.ReportClose();
        }

        objectName: "loginPage"
        profile: page.profile
        settings.errorPageEnabled: false
        // Under any other policy, a redirect to the app's own scheme may go unreported.
        settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
        Layout.fillWidth: true
        Layout.fillHeight: true
        onLoadingChanged: load => page.report(load)
        onRenderProcessTerminated: (status, exitCode) => page.watcher.ReportError(exitCode, "The browser has ended.")
        onWindowCloseRequested: close()
        onContextMenuRequested: request => request.accepted = true
        onNavigationRequested: request => {
            if (!page.watcher.AllowsNavigation(request.url))
                request.reject();
        }
    }
}
