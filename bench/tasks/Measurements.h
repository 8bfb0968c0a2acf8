#pragma once

namespace Tillora {

/// From the records of the dashboard's answer to the first frame that shows them.
void MeasureDashboard();

} // namespace Tillora
