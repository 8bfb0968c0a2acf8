/*
 * Shows one element's details in two steps. `Open` drops the old rows and sets the name and type
 * already at hand, and `Populate` replaces them with what was loaded and only then activates the
 * node.
 */
#include "features/viewer/bim/BimElementDetailsPanel.h"

#include "features/viewer/bim/BimProperties.h"
#include "features/viewer/bim/IfcModelMapper.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void BimElementDetailsPanel::Open(const QString& elementName, const QString& ifcType)
{
    rows.Clear();
    SetHeader(elementName, ifcType);
    ShowLoading();
}

void BimElementDetailsPanel::Populate(const BimElementDetails& details)
{
    HideLoading();
    SetHeader(details.Name, details.IfcType);
    rows.Reset([&] {
        for (const auto& line : BimProperties::LinesOf(details)) {
            auto* row = rows.Add<BimPropertyRow>();
            row->key = line.key;
            row->value = line.value.value_or(QString());
            // A line with no value at all is a section's title, while one with an empty value is
            // still a property.
            row->isHeader = !line.value;
        }
    });
    SetNodeActive(true);
}

void BimElementDetailsPanel::ShowError(const QString& message)
{
    // Touches neither rows nor node, so a panel that was hidden stays hidden.
    HideLoading();
    NotifyNegative("Element Details", message.isEmpty() ? "Failed to load element details" : message);
}

void BimElementDetailsPanel::Close()
{
    SetNodeActive(false);
    rows.Clear();
}

void BimElementDetailsPanel::SetHeader(const QString& elementName, const QString& ifcType)
{
    Set(elementNameText, elementName.isEmpty() ? "Unknown Element" : elementName);
    Set(elementTypeText, FormatIfcType(ifcType));
}

} // namespace Tillora
