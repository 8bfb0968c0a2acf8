/*
 * Shows or hides the card whenever its load state changes, following Tells.
 */
#include "toolkit/feedback/EmptyStateCardLogic.h"

namespace Tillora {

EmptyStateCardLogic::EmptyStateCardLogic()
{
    connect(&load, &LoadState::changed, this, [this] { SetNodeActive(load.Tells()); });
}

} // namespace Tillora
