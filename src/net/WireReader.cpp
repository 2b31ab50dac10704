/*
 * Consumes a frame from the front of `_rest`, so each read starts where the one before it ended.
 * Reads stay in bounds because bytes are taken either singly by readByte, which checks for the
 * end, or as a run whose size readCount has checked. Maps and readValue call each other for nested
 * payloads, and `_depth` bounds that recursion.
 */
#include "net/WireReader.h"

#include "platform/Utf8.h"

namespace net {

std::uint8_t WireReader::readByte() {
    if (_rest.empty()) {
        throw WireError("frame ends too early");
    }
    const auto byte = static_cast<std::uint8_t>(_rest.front());
    _rest.remove_prefix(1);
    return byte;
}

void WireReader::read(bool& value) {
    const std::uint8_t byte = readByte();
    if (byte > 1) {
        throw WireError("boolean is neither 0 nor 1");
    }
    value = byte == 1;
}

void WireReader::read(int& value) {
    const std::uint32_t zigzag = readUnsigned();
    // Undoes the zigzag: even numbers stand for values from 0 up, odd ones for negative values. So
    // 6 gives 3, and 5 gives ~2, which is -3.
    value = static_cast<int>((zigzag & 1) != 0 ? ~(zigzag >> 1) : zigzag >> 1);
}

void WireReader::read(std::string& text) {
    const std::size_t size = readCount(MAX_FRAME_SIZE);
    text = platform::utf8::repaired(_rest.substr(0, size));
    // Advances by the size on the wire, not by that of `text`, because the repair can change the
    // length.
    _rest.remove_prefix(size);
}

void WireReader::read(TypedMap& map) {
    if (++_depth > MAX_MAP_DEPTH) {
        throw WireError("maps nest too deeply");
    }
    for (std::size_t left = readCount(MAX_MAP_ENTRIES); left > 0; --left) {
        const auto key = next<std::string>();
        // A key that comes twice keeps its first position and takes the later value.
        map.set(key, readValue());
    }
    // Only enclosing maps count towards the limit, so the maps of one array do not add up.
    --_depth;
}

void WireReader::expectEnd() const {
    if (!_rest.empty()) {
        throw WireError("bytes after the frame's last field");
    }
}

std::uint32_t WireReader::readUnsigned() {
    std::uint64_t value = 0;
    // At most five bytes, the low seven bits first: AC 02 is 44 + (2 << 7) = 300. Five bytes carry
    // 35 bits, so the sum is kept in 64 bits and an excess over 32 is noticed instead of cut off.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t byte = readByte();
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80 && value <= UINT32_MAX) {
            return static_cast<std::uint32_t>(value);
        }
    }
    throw WireError("number is wider than 32 bits");
}

std::size_t WireReader::readCount(std::size_t limit) {
    const std::size_t count = readUnsigned();
    // Everything that is counted takes at least a byte.
    if (count > limit || count > _rest.size()) {
        throw WireError("count is too large");
    }
    return count;
}

TypedMap::Value WireReader::readValue() {
    switch (static_cast<ValueTag>(readByte())) {
        case ValueTag::BOOLEAN: return next<bool>();
        case ValueTag::INTEGER: return next<int>();
        case ValueTag::STRING: return next<std::string>();
        case ValueTag::INTEGER_ARRAY: return next<std::vector<int>>();
        case ValueTag::STRING_ARRAY: return next<std::vector<std::string>>();
        case ValueTag::MAP: return next<TypedMap>();
        case ValueTag::MAP_ARRAY: return next<std::vector<TypedMap>>();
    }
    // Reached by tag bytes above 6, which match no case.
    throw WireError("unknown value tag");
}

}  // namespace net
