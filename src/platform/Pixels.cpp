#include "platform/Pixels.h"

#include <memory>

namespace platform {

std::vector<std::uint8_t> blankPixels(std::size_t size) {
    // An array made with `new[]()` is cleared as one block, and a vector copies a range of bytes as one block.
    const auto zeros = std::make_unique<std::uint8_t[]>(size);
    return {zeros.get(), zeros.get() + size};
}

}  // namespace platform
