#pragma once

#include "engine/scene3d/Transform.h"
#include "records/placement/CoordinateConverter.h"
#include "records/placement/MatrixParts.h"

/// The viewer's frame. Its root mirrors Z, and the model below it undoes the loader's mirror of X: so a point directly
/// below the root has the same coordinates as in the model's file.
namespace Tillora::ModelViewerMatrixUtils {

using CoordinateConverter::GltfModelScale;
using CoordinateConverter::HandednessScale;
using CoordinateConverter::ThreeJsToLeftHanded;
using MaxtrixUtils::ApplyMatrixToTransform;

inline void ApplyMatrixToTransformFromThreeJs(Engine::Transform& transform, const QMatrix4x4& threeJsMatrix)
{
    ApplyMatrixToTransform(transform, ThreeJsToLeftHanded(threeJsMatrix));
}

inline QMatrix4x4 GetTransformMatrix(const Engine::Transform& transform)
{
    return transform.LocalMatrix();
}

} // namespace Tillora::ModelViewerMatrixUtils
