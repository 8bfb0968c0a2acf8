import QtQuick3D

// Draws around each mask of the view its outline, from the code that the mask holds: first the nearest mask in each
// row, then the strongest outline among the rows above and below.
Effect {
    // The view's width in logical pixels, in which outlines are measured.
    property real viewWidth

    Buffer {
        id: rows

        name: "rows"
        format: Buffer.RGBA32F
        textureFilterOperation: Buffer.Nearest
        textureCoordOperation: Buffer.ClampToEdge
        bufferFlags: Buffer.None
    }

    passes: [
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/scene3d/shaders/OutlineRows.frag" }
            output: rows
        },
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/scene3d/shaders/Outline.frag" }
            commands: BufferInput { buffer: rows }
        }
    ]
}
