#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// A geographic position; the backend holds it in whole numbers.
struct Location {
    qint64 Lat = 0;
    qint64 Long = 0;
    qint64 Alt = 0;
};
BOOST_DESCRIBE_STRUCT(Location, (), (Lat, Long, Alt))

} // namespace Tillora
