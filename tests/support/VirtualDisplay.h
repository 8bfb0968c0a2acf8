#pragma once

#include <sys/types.h>

namespace Testing {

/// An X server of this process's own, with software rendering, so that tests neither need a display nor fight over
/// one. Make it before Qt's application object. With TILLORA_TEST_DISPLAY set, the real display is used instead.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t server = 0;
};

} // namespace Testing
