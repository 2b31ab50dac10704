#include "platform/ImageHeader.h"

#include "platform/ImageCodec.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

using namespace std::string_view_literals;

/// Reads as zeros beyond its end, so a header cut short gives an empty size.
class Header {
public:
    explicit Header(std::string_view bytes) : _bytes(bytes) {}

    bool has(size_t offset, std::string_view text) const {
        return offset <= _bytes.size() && _bytes.substr(offset).starts_with(text);
    }
    std::uint32_t bigEndian(size_t offset, size_t count) const {
        if (offset + count > _bytes.size()) return 0;
        std::uint32_t value = 0;
        for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(_bytes[offset + i]);
        return value;
    }
    std::uint32_t littleEndian(size_t offset, size_t count) const {
        std::uint32_t value = 0;
        for (size_t i = 0; i < count; ++i) value |= bigEndian(offset + i, 1) << 8 * i;
        return value;
    }
    size_t size() const { return _bytes.size(); }

private:
    std::string_view _bytes;
};

struct StatedSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

StatedSize jpegSize(const Header& header) {
    for (size_t at = 2; header.bigEndian(at, 1) == 0xFF;) {
        const std::uint32_t marker = header.bigEndian(at + 1, 1);
        const bool table = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
        const bool startOfFrame = (marker & 0xF0) == 0xC0 && !table;
        if (startOfFrame) return {header.bigEndian(at + 7, 2), header.bigEndian(at + 5, 2)};

        const bool padding = marker == 0xFF;
        // Markers without a length have no place before the frame; a decoder would step over them differently.
        if (!padding && (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))) break;
        at += padding ? 1 : 2 + header.bigEndian(at + 2, 2);
    }
    return {};
}

StatedSize webpSize(const Header& header) {
    constexpr std::uint32_t SIDE_BITS = 0x3FFF;
    if (header.has(12, "VP8 ")) {
        return {header.littleEndian(26, 2) & SIDE_BITS, header.littleEndian(28, 2) & SIDE_BITS};
    }
    if (header.has(12, "VP8L") && header.size() >= 25) {
        const std::uint32_t bits = header.littleEndian(21, 4);
        return {(bits & SIDE_BITS) + 1, (bits >> 14 & SIDE_BITS) + 1};
    }
    if (header.has(12, "VP8X") && header.size() >= 30) {
        return {header.littleEndian(24, 3) + 1, header.littleEndian(27, 3) + 1};
    }
    return {};
}

/// One ISO box: where its content starts and where it ends, within its parent.
struct Box {
    std::string_view type;
    size_t content = 0;
    size_t end = 0;
};

/// The boxes from `at` to `end`, one after the other, until one is cut short or runs past `end`.
template <typename Visit>
void eachBox(const Header& header, std::string_view bytes, size_t at, size_t end, Visit visit) {
    while (at + 8 <= end) {
        const std::uint32_t size = header.bigEndian(at, 4);
        // Boxes of 64-bit sizes and boxes to the end of the file are for media data, never before the properties.
        if (size < 8 || size > end - at) return;
        if (visit(Box{bytes.substr(at + 4, 4), at + 8, at + size})) return;
        at += size;
    }
}

/// The size of an AVIF's primary item, from its `ispe` property: the picture, before any crop or rotation, which a
/// file that the game takes has none of.
StatedSize avifSize(const Header& header, std::string_view bytes) {
    std::optional<Box> meta;
    eachBox(header, bytes, 0, bytes.size(), [&](const Box& box) {
        if (box.type == "meta") meta = box;
        return meta.has_value();
    });
    // A full box: version and flags first.
    if (!meta || meta->content + 4 > meta->end) return {};
    std::optional<std::uint32_t> primary;
    std::optional<Box> properties;
    std::optional<Box> associations;
    eachBox(header, bytes, meta->content + 4, meta->end, [&](const Box& box) {
        if (box.type == "pitm") {
            primary = header.bigEndian(box.content, 1) == 0 ? header.bigEndian(box.content + 4, 2)
                                                            : header.bigEndian(box.content + 4, 4);
        }
        if (box.type == "iprp") {
            eachBox(header, bytes, box.content, box.end, [&](const Box& inner) {
                if (inner.type == "ipco") properties = inner;
                if (inner.type == "ipma") associations = inner;
                return false;
            });
        }
        return false;
    });
    if (!primary || !properties || !associations) return {};

    // The primary item's properties, by their index from 1.
    std::vector<std::uint32_t> indexes;
    const bool longItems = header.bigEndian(associations->content, 1) >= 1;
    const bool longIndexes = (header.bigEndian(associations->content + 3, 1) & 1) != 0;
    size_t at = associations->content + 8;
    for (std::uint32_t entry = header.bigEndian(associations->content + 4, 4); entry > 0 && at < associations->end;
         --entry) {
        const std::uint32_t item = longItems ? header.bigEndian(at, 4) : header.bigEndian(at, 2);
        at += longItems ? 4 : 2;
        const std::uint32_t count = header.bigEndian(at++, 1);
        for (std::uint32_t i = 0; i < count && at < associations->end; ++i) {
            const std::uint32_t index = longIndexes ? header.bigEndian(at, 2) & 0x7FFF : header.bigEndian(at, 1) & 0x7F;
            at += longIndexes ? 2 : 1;
            if (item == *primary) indexes.push_back(index);
        }
    }
    StatedSize size;
    std::uint32_t index = 0;
    eachBox(header, bytes, properties->content, properties->end, [&](const Box& box) {
        ++index;
        if (box.type == "ispe" && std::find(indexes.begin(), indexes.end(), index) != indexes.end()) {
            size = {header.bigEndian(box.content + 4, 4), header.bigEndian(box.content + 8, 4)};
            return true;
        }
        return false;
    });
    return size;
}

StatedSize statedSize(const Header& header, std::string_view bytes) {
    if (header.has(0, "\x89PNG\r\n\x1A\n"sv) && header.has(12, "IHDR")) {
        return {header.bigEndian(16, 4), header.bigEndian(20, 4)};
    }
    if (header.has(0, "\xFF\xD8")) return jpegSize(header);
    if (header.has(0, "RIFF") && header.has(8, "WEBP")) return webpSize(header);
    if (header.has(4, "ftypavif")) return avifSize(header, bytes);
    return {};
}

}  // namespace

std::optional<PixelSize> acceptableImageSize(std::string_view encoded) {
    const StatedSize size = statedSize(Header(encoded), encoded);
    const auto acceptable = [](std::uint32_t side) { return side > 0 && side <= ImageCodec::MAX_SIDE; };
    if (!acceptable(size.width) || !acceptable(size.height)) return std::nullopt;
    return PixelSize{static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace platform
