#pragma once

#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

/// Acts on the attachment in the viewer.
class ButtonDeleteMedia : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

/// Acts on the attachment in the viewer.
class ButtonDownloadMedia : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

/// Acts on the attachment held in the task's panel.
class ButtonDeleteMediaFromPanel : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

/// Acts on the attachment held in the task's panel.
class ButtonDownloadMediaFromPanel : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

} // namespace Tillora
