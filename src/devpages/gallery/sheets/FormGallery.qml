import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

DeveloperPage {
    SampleForm { id: form }

    TextBox {
        label: "Title"
        text: "Check the drip lines"

        InputFieldChangeTracker { checkOnValueChanged: true }
    }
    DateField {
        label: "Start and due"

        CalendarChangeTracker {}
    }
    DateField {
        label: "Reminder"
        single: true
        noStartDateText: "<i>Select Date</i>"

        CalendarChangeTracker {}
    }
    Label { text: form.dirty ? "Unsaved changes" : "No changes"; color: form.dirty ? Theme.warning : Theme.textMuted }
    Button { text: "Save"; enabled: form.dirty; Layout.fillWidth: true; onClicked: form.Save() }
    Item { Layout.fillHeight: true }
}
