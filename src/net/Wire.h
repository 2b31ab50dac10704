#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Constants of the wire format; docs/protocol.md describes it.
namespace net {

inline constexpr std::uint8_t WIRE_VERSION = 1;
/// Bytes of the big-endian length in front of every frame.
inline constexpr std::size_t LENGTH_SIZE = 4;

inline constexpr std::size_t MAX_FRAME_SIZE = 1024 * 1024;
inline constexpr std::size_t MAX_MAP_ENTRIES = 128;
inline constexpr std::size_t MAX_LIST_ITEMS = 8192;
inline constexpr int MAX_MAP_DEPTH = 8;

/// The byte in front of each value of a map. The order is that of TypedMap::Value.
enum class ValueTag : std::uint8_t { BOOLEAN, INTEGER, STRING, INTEGER_ARRAY, STRING_ARRAY, MAP, MAP_ARRAY };

/// The peer's bytes are not a frame. Nothing after them can be trusted, so the link must be closed.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace net
