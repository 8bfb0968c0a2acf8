#pragma once

namespace Tillora {

/// From the records of the dashboard's answer to the first frame that shows them.
void MeasureDashboard();

/// How far the peak of memory rises while a long video is uploaded to the sandbox.
void MeasureUploadMemory();

} // namespace Tillora
