/*
 * Names the outcomes of loading a media file; Ok comes first, so a value-initialised code means
 * success.
 */
#pragma once

namespace Tillora {

struct SmartMediaStatus {
    enum class StatusCodes {
        Ok,
        FileNotFound,
        FailedToReadFileFromDisc,
        FailedToReadMetadata,
        FailedToRetrieveFileFromURL,
        FailedToLoad,
        UnexpectedErrorWhenLoading,
    };
};

using StatusCodes = SmartMediaStatus::StatusCodes;

} // namespace Tillora
