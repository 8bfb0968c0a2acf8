import QtQuick
import Tillora.Toolkit

// A page with a title and the way back to the list. What is declared in it follows the header.
Page {
    id: root

    property string title

    signal closed

    PageHeader { title: root.title; onBack: root.closed() }
}
