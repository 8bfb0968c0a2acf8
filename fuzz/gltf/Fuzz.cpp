/*
 * Hands the fuzzer's bytes to the glTF loader, then merges and intersects the meshes that come
 * out; a Gltf::Error is an ordinary refusal, while any other exception escapes and ends the run.
 */
#include "engine/gltf/File.h"
#include "engine/scene3d/TriangleTree.h"
#include "engine/scene3d/view/MergedMesh.h"

// Whatever the loader accepts must also be safe to draw and to pick.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    try {
        const Engine::Gltf::File file(QByteArray(data, static_cast<qsizetype>(size)));
        file.ExternalAddresses();
        const auto model = file.Decode();
        for (const auto& [mesh, materials] : model.shapes) {
            // Bounds the work for one mesh; exactly 10,000 indices still go through.
            if (!mesh || mesh->Data().indices.size() > 10'000)
                continue;
            Engine::MergedMesh merged(0);
            for (int part = 0; part < mesh->PartCount(); ++part)
                merged.Append(*mesh, part, {});
            mesh->Tree().Intersect({});
        }
    } catch (const Engine::Gltf::Error&) {
    }
    return 0;
}
