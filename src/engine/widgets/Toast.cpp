/*
 * Opens and closes a toast, ignoring repeated calls, so OnClose is raised at most once per
 * opening.
 */
#include "engine/widgets/Toast.h"

namespace Engine {

void Toast::Open()
{
    if (open)
        return;
    Set(open, true);
    if (enableTimer)
        timer = After(displayTime, [this] { Close(); });
}

void Toast::Close()
{
    if (!open)
        return;
    timer.Stop();
    Set(open, false);
    OnClose.Raise();
}

} // namespace Engine
