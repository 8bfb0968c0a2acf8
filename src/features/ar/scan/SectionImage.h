#pragma once

#include "features/ar/tracking/TrackedImage.h"
#include "records/placement/LocalizationProvider.h"

namespace Tillora {

/// What a recognised picture means to a workflow that works in one section at a time.
struct SectionImage {
    enum class Kind {
        Unknown,      ///< no name, an anchor that the session does not know, or a space without a section
        Equipment,    ///< the picture belongs to equipment, not to a space
        Section,      ///< a space of the section that the user set out for, or of any when none was chosen
        OtherSection, ///< a space of another section than the chosen one
    };

    Kind kind = Kind::Unknown;
    QString schema;                        ///< the schema of the picture's localization provider
    std::shared_ptr<AnchorsGroup> scanned; ///< the picture's section, for `Section` and `OtherSection`
    std::shared_ptr<AnchorsGroup> desired; ///< `DataManager::DesiredAnchorGroup` when the picture was checked
};

/// Looks a recognised picture up in the session's anchors, against the section that the user set out for.
SectionImage ClassifySectionImage(const TrackedImageResult& result);

/// The facility that a picture's anchor belongs to; empty when the anchor or its facility is unknown.
QString FacilityOfImage(const QString& anchorId);

} // namespace Tillora
