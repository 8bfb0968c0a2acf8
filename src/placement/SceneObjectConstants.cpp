/*
 * Registers two layers while the program's static objects are initialised, by passing each
 * constant's name through a helper that defines the layer.
 */
#include "placement/SceneObjectConstants.h"

namespace Tillora {
namespace {

QString DefinedLayer(const QString& name)
{
    Engine::Layers::Define(name);
    return name;
}

} // namespace

const QString SceneObjectConstants::SceneObjectPlacementVisibleLayer = DefinedLayer("SceneObjectPlacement");
const QString SceneObjectConstants::SceneObjectPlacementHiddenLayer = DefinedLayer("SceneObjectPlacementHidden");

} // namespace Tillora
