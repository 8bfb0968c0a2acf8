/*
 * Fills one card from either an anchor group or, for a facility without spaces, just a name and a
 * creation time. Both ways go through `Show` for the texts and the bar. They also set
 * `selectedAnchorsGroup`, which the click events hand to their listeners.
 */
#include "features/facilities/cards/FacilitySpaceCard.h"

#include "core/DataManager.h"
#include "core/SessionRecords.h"
#include "core/TimeWatch.h"
#include "core/text/Formats.h"
#include "core/text/TimeUtils.h"
#include "toolkit/sheets/ShowSpecificPopup.h"

namespace Tillora {

void FacilitySpaceCard::Initialize(const std::shared_ptr<AnchorsGroup>& anchorsGroup)
{
    selectedAnchorsGroup = anchorsGroup;
    const auto images = Data().AnchorGroupToImageAnchors(anchorsGroup);
    const auto registered = std::ranges::count_if(images, &ImageAnchor::Registered);
    // A group without images would divide by zero, so it counts as 0. With 3 of 4 images
    // registered the value is 0.75, shown as "3/4" and "75%".
    const double progress = images.empty() ? 0 : double(registered) / double(images.size());
    Log::Info("Progress percentage: {0}", progress);

    Show(anchorsGroup->Name, Format("{0}/{1}", registered, images.size()), progress);
    ShowAge(GetCreatedAt(*anchorsGroup));
}

void FacilitySpaceCard::InitializeWithoutAnchors(const QString& projectName, qint64 createdAt)
{
    selectedAnchorsGroup = nullptr;
    Show(projectName, "none", 0);
    if (createdAt > 0)
        return ShowAge(quint64(createdAt));
    // A watch left from an earlier setup would write its age over the text cleared below.
    TimeWatch::StopOn(*this);
    Set(createdAtText, QString());
}

void FacilitySpaceCard::ShowAge(quint64 createdAt)
{
    TimeWatch::Of(*this).Watch([this, createdAt] { Set(createdAtText, TimeUtils::GetTimeAgo(createdAt)); });
}

void FacilitySpaceCard::Show(const QString& name, const QString& registeredImages, double progress)
{
    Set(spaceName, name);
    Set(registeredImagesText, registeredImages);
    Set(progressBar, progress);
    Set(progressBarText, Formats::Fixed(100 * progress, 0) + "%");
    Set(layersText, QString::number(Data().CurrentProjectLayers.size()));
}

void FacilitySpaceCard::Click() const
{
    // Listeners run before the sheet opens, so the dashboard has already stored the chosen group
    // and its name by then.
    SpaceCardButtonClicked.Raise(selectedAnchorsGroup);
    if (const auto* operations = GetComponent<ShowSpecificPopup>())
        operations->TriggerPopup();
}

} // namespace Tillora
