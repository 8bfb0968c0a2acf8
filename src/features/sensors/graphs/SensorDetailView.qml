import QtQuick
import QtQuick.Layouts
import Tillora.Sensors
import Tillora.Toolkit

ContentPage {
    id: root

    readonly property alias logic: panel

    active: false
    title: panel.sensorNameText
    onBack: panel.Close()

    SensorDetailPanel {
        id: panel
        graphChart: graph.chart
        pinchZoom: zoom
        filterTabContainer: ranges
        sensorCompareListViewManager: compare.manager
        sensorAttributeListViewManager: attributes.manager
    }
    SensorFilterTabContainer { id: ranges }
    GraphPinchZoom { id: zoom; graph: graph.chart; input: touches; panSpeed: graph.chart.viewSize; pinchZoomSpeed: 0.006 }

    SegmentedTabs {
        titles: ["Week", "Month", "Year"]
        current: ranges.currentTab
        animated: ranges.animated
        onPicked: index => ranges.SelectTab(index)
    }

    Surface {
        Layout.fillWidth: true

        contentItem: ColumnLayout {
            spacing: Theme.spaceM

            Label { text: panel.sensorTypeText; font: Theme.heading; visible: text !== ""; Layout.fillWidth: true }

            ChartView {
                id: graph
                Accessible.name: "Sensor graph"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(200, root.height * 0.47)

                ChartInput { id: touches; anchors.fill: parent }
                EmptyState {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceL
                    iconName: "show_chart"
                    text: "No readings to show"
                    load: panel.readings
                    visible: graph.chart.empty
                }
            }

            Flow {
                id: legendContainer
                spacing: Theme.spaceS
                visible: panel.legendContent.count > 0
                Layout.fillWidth: true

                Repeater {
                    model: panel.legendContent

                    RowLayout {
                        id: entry

                        required property var card

                        width: Math.min(implicitWidth + Theme.spaceS, legendContainer.width)
                        spacing: Theme.spaceS

                        Rectangle { implicitWidth: 16; implicitHeight: 4; radius: 2; color: entry.card?.colorIndicator ?? "transparent" }
                        Label { text: entry.card?.nameLabel ?? ""; font: Theme.label; Layout.fillWidth: true }
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: Theme.spaceM
        visible: panel.canChooseAttribute || panel.canCompare

        Button {
            text: "Attribute"
            iconName: "tune"
            kind: Button.Secondary
            visible: panel.canChooseAttribute
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: sheet.show(attributes)
        }
        Button {
            text: "Compare"
            iconName: "stacked_line_chart"
            kind: Button.Secondary
            visible: panel.canCompare
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: sheet.show(compare)
        }
    }

    Paragraph {
        text: "Pinch to zoom, drag to pan, double-tap to reset.\nKeys: Q and E zoom, A and D pan, R resets."
        font: Theme.caption
        muted: true
        horizontalAlignment: Text.AlignHCenter
        visible: !graph.chart.empty
        Layout.fillWidth: true
    }

    Sheet {
        id: sheet

        SensorAttributePicker { id: attributes }
        SensorComparePicker { id: compare }
    }
}
