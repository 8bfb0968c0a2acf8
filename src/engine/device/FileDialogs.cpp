#include "engine/device/FileDialogs.h"

#include "engine/device/DesktopFileDialogs.h"

namespace Engine {

namespace {

FileDialogs* replacement = nullptr;

} // namespace

FileDialogs& FileDialogs::Current()
{
    static DesktopFileDialogs desktop;
    return replacement ? *replacement : desktop;
}

void FileDialogs::Replace(FileDialogs* dialogs)
{
    replacement = dialogs;
}

} // namespace Engine
