#pragma once

#include "engine/xr/recognition/Reference.h"

#include <memory>
#include <optional>

namespace Engine::Recognition {

/// Finds the landmark most like a descriptor among those of all pictures, by locality-sensitive hashing: each table
/// files the landmarks under a few of their bits, and only those that share a file with the descriptor are compared.
class FeatureIndex {
public:
    struct Entry {
        std::size_t picture;
        const Landmark* landmark;
    };

    /// The references must outlive the index.
    explicit FeatureIndex(const std::vector<std::shared_ptr<const Reference>>& references);

    std::optional<Entry> Nearest(const Descriptor& descriptor) const;

private:
    struct Table {
        std::uint32_t KeyOf(const Descriptor& descriptor) const;

        std::vector<std::uint8_t> bits;
        /// The entries under `key` are members[starts[key]] up to members[starts[key + 1]].
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> members;
    };

    Table BuildTable(std::vector<std::uint8_t> bits) const;

    std::vector<Entry> entries;
    std::vector<Descriptor> descriptors;
    std::vector<Table> tables;
};

} // namespace Engine::Recognition
