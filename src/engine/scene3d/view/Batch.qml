import QtQuick
import QtQuick3D

// One merged mesh with one material.
Model {
    id: root

    required property Item view
    property BatchSurface surface
    property bool blended
    property bool doubleSided
    // Blended batches with a higher order are drawn later, whatever their distance.
    property int order

    castsShadows: false
    receivesShadows: false
    depthBias: -Math.sign(order) * 30 * Math.sqrt(Math.abs(order))
    materials: surface

    Binding { target: root.surface; property: "blended"; value: root.blended }
    Binding {
        target: root.surface
        property: "cullMode"
        value: root.doubleSided ? Material.NoCulling : Material.BackFaceCulling
    }
}
