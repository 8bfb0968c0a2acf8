import QtQuick3D

// The material of a batch. Its fragment shader writes premultiplied colours.
CustomMaterial {
    property bool blended

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "qrc:/scene3d/shaders/Surface.vert"
    sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
