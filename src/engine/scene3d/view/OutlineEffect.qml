import QtQuick3D

// Draws around each mask of the view its outline, from the code that the mask holds: first the nearest mask in each
// row, then the strongest outline among the rows above and below. The masks may come finer than the view's pixels; the
// passes work on the view's own pixels, and the last spreads them over the finer output.
Effect {
    // The view's width in logical pixels, in which outlines are measured.
    property real viewWidth
    // How many times finer than the view's pixels, each way, the masks come.
    property int samples: 1

    component PixelBuffer: Buffer {
        format: Buffer.RGBA32F
        sizeMultiplier: 1 / samples
        textureFilterOperation: Buffer.Nearest
        textureCoordOperation: Buffer.ClampToEdge
        bufferFlags: Buffer.None
    }

    PixelBuffer { id: rows; name: "rows" }
    PixelBuffer { id: outlines; name: "outlines"; format: Buffer.RGBA8 }

    passes: [
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/scene3d/shaders/OutlineRows.frag" }
            output: rows
        },
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/scene3d/shaders/Outline.frag" }
            commands: BufferInput { buffer: rows }
            output: outlines
        },
        Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "qrc:/scene3d/shaders/OutlineSpread.frag" }
            commands: BufferInput { buffer: outlines }
        }
    ]
}
