/*
 * Stores phase and failure text together and signals only when either one differs.
 */
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

void LoadState::Become(Phase next, const QString& text)
{
    if (phase == next && failureText == text)
        return;
    phase = next;
    failureText = text;
    emit changed();
}

} // namespace Tillora
