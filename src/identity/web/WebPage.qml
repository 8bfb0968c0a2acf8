import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine

// What WebEngine.cpp shows: a browser with an optional toolbar, above everything else in its parent.
ColumnLayout {
    id: page

    required property WebEngineProfile profile
    required property var watcher
    required property bool toolbar
    required property real fadeSeconds
    property alias url: browser.url
    property bool shown: false
    property bool dismissed: false
    readonly property int abortedError: -3

    signal gone

    function stop() {
        browser.stop();
    }

    function dismiss() {
        dismissed = true;
        if (shown || !visible)
            gone();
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
        else if (dismissed)
            gone();
    }

    Behavior on opacity {
        enabled: page.fadeSeconds > 0

        NumberAnimation { duration: page.fadeSeconds * 1000 }
    }

    ToolBar {
        visible: page.toolbar
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent

            ToolButton {
                text: "Back"
                enabled: browser.canGoBack
                onClicked: browser.goBack()
            }

            ToolButton {
                text: "Forward"
                enabled: browser.canGoForward
                onClicked: browser.goForward()
            }

            Item { Layout.fillWidth: true }

            ToolButton {
                text: "Close"
                onClicked: page.watcher.ReportClose()
            }
        }
    }

    WebEngineView {
        id: browser

        objectName: "loginPage"
        profile: page.profile
        settings.errorPageEnabled: false
        Layout.fillWidth: true
        Layout.fillHeight: true
        onLoadingChanged: load => page.report(load)
        onRenderProcessTerminated: (status, exitCode) => page.watcher.ReportError(exitCode, "The browser has ended.")
        onWindowCloseRequested: page.watcher.ReportClose()
        onContextMenuRequested: request => request.accepted = true
    }
}
