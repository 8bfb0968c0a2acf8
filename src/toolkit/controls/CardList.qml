import QtQuick
import Tillora.Widgets

// The cards of a CardModel, spaced as everywhere in the app. Put it anywhere inside a ScrollView.
CardView {
    spacing: Theme.spaceM

    Accessible.role: Accessible.List
}
