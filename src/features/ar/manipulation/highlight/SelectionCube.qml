import QtQuick
import Tillora.AR
import Tillora.Scene3D

// The template of the wire frame around a selected object. Wire `cube`.
Node3D {
    readonly property alias cube: cube

    component Edge: Node3D { LineRenderer {} }

    name: "SelectionCube"
    active: false

    ARSelectionCube { id: cube; cubeLinesContainer: edges; lineSize: 0.012 }

    Node3D {
        id: edges

        Edge {} Edge {} Edge {} Edge {}
        Edge {} Edge {} Edge {} Edge {}
        Edge {} Edge {} Edge {} Edge {}
    }
}
