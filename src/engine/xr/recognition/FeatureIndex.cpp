/*
 * Files landmark descriptors in several hash tables, each keyed by its own random choice of bits.
 * A lookup visits one file per table and keeps the entry with the fewest differing bits. Entries
 * and descriptors share their numbering, which the tables' members refer to.
 */
#include "engine/xr/recognition/FeatureIndex.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>

namespace Engine::Recognition {

namespace {

constexpr int TableCount = 20;
// Out of 256 bits. A match must differ in fewer than this.
constexpr int MaxDistance = 64;
/// A key that so many landmarks share says nothing about any of them.
constexpr std::uint32_t CrowdedFile = 96;

int Distance(const Descriptor& a, const Descriptor& b)
{
    return std::popcount(a[0] ^ b[0]) + std::popcount(a[1] ^ b[1]) + std::popcount(a[2] ^ b[2])
        + std::popcount(a[3] ^ b[3]);
}

} // namespace

FeatureIndex::FeatureIndex(const std::vector<std::shared_ptr<const Reference>>& references)
{
    for (std::size_t picture = 0; picture < references.size(); ++picture) {
        for (const Landmark& landmark : references[picture]->landmarks) {
            entries.push_back({picture, &landmark});
            descriptors.push_back(landmark.descriptor);
        }
    }

    // Keys grow with the library, so that a file holds a handful of landmarks at any size.
    const int keyLength = std::clamp<int>(std::bit_width(entries.size()), 12, 18);
    // The bit numbers 0 to 255 just fit a byte. With 5000 landmarks a key takes 13 of them, which
    // makes 8192 files.
    std::vector<std::uint8_t> bits(8 * sizeof(Descriptor));
    std::iota(bits.begin(), bits.end(), 0);
    // Seeded by default, so the same library gives the same tables in each run.
    std::mt19937 random;
    for (int table = 0; table < TableCount; ++table) {
        std::shuffle(bits.begin(), bits.end(), random);
        tables.push_back(BuildTable({bits.begin(), bits.begin() + keyLength}));
    }
}

// A descriptor with 32 of its 256 bits changed keeps a 13-bit key about once in 6 tables, so 20
// tables find it some 97 times in 100.
std::optional<FeatureIndex::Entry> FeatureIndex::Nearest(const Descriptor& descriptor) const
{
    std::optional<std::uint32_t> nearest;
    int least = MaxDistance;
    for (const Table& table : tables) {
        const std::uint32_t key = table.KeyOf(descriptor);
        const std::uint32_t end = table.starts[key + 1];
        if (end - table.starts[key] > CrowdedFile)
            continue;
        for (std::uint32_t slot = table.starts[key]; slot < end; ++slot) {
            if (const int distance = Distance(descriptor, descriptors[table.members[slot]]); distance < least) {
                least = distance;
                nearest = table.members[slot];
            }
        }
    }
    return nearest ? std::optional(entries[*nearest]) : std::nullopt;
}

FeatureIndex::Table FeatureIndex::BuildTable(std::vector<std::uint8_t> bits) const
{
    Table table{std::move(bits)};
    std::vector<std::uint32_t> keys(descriptors.size());
    // One more than there are keys, so that starts[key + 1] exists for the last key.
    table.starts.resize((1u << table.bits.size()) + 1);
    for (std::size_t entry = 0; entry < keys.size(); ++entry)
        ++table.starts[keys[entry] = table.KeyOf(descriptors[entry])];

    // Each file is filled from its end, which leaves `starts` at its beginning.
    std::partial_sum(table.starts.begin(), table.starts.end(), table.starts.begin());
    table.members.resize(keys.size());
    // Counts 2, 0, 1 and the spare 0 add up to 2, 2, 3, 3; filling turns them into 0, 2, 2, 3.
    for (std::uint32_t entry = 0; entry < keys.size(); ++entry)
        table.members[--table.starts[keys[entry]]] = entry;
    return table;
}

std::uint32_t FeatureIndex::Table::KeyOf(const Descriptor& descriptor) const
{
    std::uint32_t key = 0;
    // Bit 70 is bit 6 of word 1.
    for (const std::uint8_t bit : bits)
        key = key << 1 | (descriptor[bit / 64] >> bit % 64 & 1);
    return key;
}

} // namespace Engine::Recognition
