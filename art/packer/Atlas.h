#pragma once

#include "packer/Region.h"

#include <string>
#include <vector>

namespace art {

/// A texture and the XML list of its regions.
struct PackedAtlas {
    Picture texture;
    std::string regionList;
};

/// Collects regions and packs them into one texture. Regions with equal pixels share their place, and every
/// region's edge pixels are repeated round it so that filtering never picks up a neighbour.
class Atlas {
public:
    /// The side that every GL ES 2 device we run on can take.
    static constexpr int LARGEST_SIDE = 4096;

    explicit Atlas(double density) : _density(density) {}

    /// A name may be added again only with the very same picture; otherwise this throws, naming both origins.
    void add(Region region, std::string origin = {});

    /// Throws when the regions do not fit.
    PackedAtlas pack(int largestSide = LARGEST_SIDE) const;

private:
    struct Entry {
        Region region;
        std::string origin;
        /// The first entry with the same pixels.
        std::size_t original;
    };

    std::string describe(const Region& region, PixelRect place) const;

    double _density;
    std::vector<Entry> _entries;
};

/// A number as it is written in region lists and templates: at most four decimals, no trailing zeros.
std::string numberText(double value);

}  // namespace art
