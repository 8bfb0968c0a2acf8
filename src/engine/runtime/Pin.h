#pragma once

#include "engine/runtime/Ref.h"

#include <utility>

namespace Engine {

/// An object whose memory stays while anything pins it, and is freed at the end of the frame in which the last
/// pin goes.
class Pinnable : public Object {
private:
    friend class Pin;

    mutable int pins = 0;
};

class Pin {
public:
    Pin() = default;
    explicit Pin(const Pinnable* object);
    Pin(const Pin& other)
        : Pin(other.target)
    {
    }
    ~Pin();

    Pin& operator=(Pin other) noexcept
    {
        std::swap(target, other.target);
        return *this;
    }

private:
    const Pinnable* target = nullptr;
};

} // namespace Engine
