#include "platform/ImageHeader.h"

#include "platform/ImageCodec.h"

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

StatedSize statedSize(const Header& header) {
    if (header.has(0, "\x89PNG\r\n\x1A\n"sv) && header.has(12, "IHDR")) {
        return {header.bigEndian(16, 4), header.bigEndian(20, 4)};
    }
    if (header.has(0, "\xFF\xD8")) return jpegSize(header);
    if (header.has(0, "RIFF") && header.has(8, "WEBP")) return webpSize(header);
    return {};
}

}  // namespace

std::optional<PixelSize> acceptableImageSize(std::string_view encoded) {
    const StatedSize size = statedSize(Header(encoded));
    const auto acceptable = [](std::uint32_t side) { return side > 0 && side <= ImageCodec::MAX_SIDE; };
    if (!acceptable(size.width) || !acceptable(size.height)) return std::nullopt;
    return PixelSize{static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace platform
