#pragma once

#include "engine/json/Describe.h"

namespace Testing {

/// The response record of these tests.
struct Counter {
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Counter, (), (Count))

} // namespace Testing
