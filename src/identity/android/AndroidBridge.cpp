/*
 * Hands out the installed bridge by reference, and throws where none is installed, so callers need
 * no null check.
 */
#include "identity/android/AndroidBridge.h"

#include <stdexcept>

namespace Tillora {

AndroidBridge& AndroidBridge::Get()
{
    if (!Instance)
        throw std::runtime_error("there is no Android runtime on this system");
    return *Instance;
}

} // namespace Tillora
