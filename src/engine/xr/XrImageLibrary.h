#pragma once

#include "engine/runtime/Async.h"
#include "engine/xr/recognition/Recognizer.h"

namespace Engine {

/// The pictures to look for. Make it with `std::make_shared`.
class XrImageLibrary : public std::enable_shared_from_this<XrImageLibrary> {
public:
    using Finder = std::function<std::vector<Recognition::Sighting>(const QImage& frame, float fieldOfView)>;

    /// Validates a picture that is printed `width` metres wide, on a worker. False when it cannot be recognised.
    Async<bool> Add(QString name, QImage picture, float width);
    int Count() const { return int(references.size()); }

    /// Searches a frame for the pictures added so far. For a worker thread.
    Finder GetFinder();

private:
    std::vector<Recognition::ReferencePtr> references;
    Finder finder;
};

using XrImageLibraryPtr = std::shared_ptr<XrImageLibrary>;

} // namespace Engine
