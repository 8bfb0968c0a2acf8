#include "toolkit/actions/MediaActions.h"

#include "core/EventBus.h"

namespace Tillora {

void ButtonDeleteMedia::Perform()
{
    Bus().TaskEvents.OnDeleteAttachmentRequest.Raise();
}

void ButtonDownloadMedia::Perform()
{
    Bus().TaskEvents.OnDownloadAttachmentRequest.Raise();
}

void ButtonDeleteMediaFromPanel::Perform()
{
    Bus().TaskEvents.OnDeleteAttachmentFromPanelRequest.Raise();
}

void ButtonDownloadMediaFromPanel::Perform()
{
    Bus().TaskEvents.OnDownloadAttachmentFromPanelRequest.Raise();
}

} // namespace Tillora
