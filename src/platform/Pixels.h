#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// `size` bytes of zero, as `std::vector<std::uint8_t>(size)` holds them, made at `memset`'s pace. Built for size, as
/// the web build is, the standard library sets such a vector a byte at a time, some twenty times slower: a picture of
/// a few megabytes took a slowed phone's frame of its own.
std::vector<std::uint8_t> blankPixels(std::size_t size);

}  // namespace platform
