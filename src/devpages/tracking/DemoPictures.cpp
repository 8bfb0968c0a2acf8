/*
 * Reads the demo pictures from the Qt resources and gives one shared list to the simulated site
 * and, if set, the anchor group manager.
 */
#include "devpages/tracking/DemoPictures.h"

#include <QDir>

namespace Tillora {

const std::vector<LocalTrackedImage>& DemoPictures::All()
{
    static const auto pictures = [] {
        std::vector<LocalTrackedImage> read;
        // Sorting by name keeps the list's order the same on each run.
        for (const QFileInfo& file : QDir(":/demo-pictures").entryInfoList(QDir::Files, QDir::Name))
            read.push_back({file.baseName(), QImage(file.filePath()), 0.4f});
        return read;
    }();
    return pictures;
}

void DemoPictures::OnWake()
{
    site->UsePictures(All());
    if (anchorGroupManager)
        anchorGroupManager->SetupImageLibrary(All(), false);
}

} // namespace Tillora
