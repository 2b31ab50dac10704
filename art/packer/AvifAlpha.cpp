/*
 * Rewrites one bit of an AVIF file in place, the colour range in the sequence header of its alpha
 * plane. markAlphaLimited walks the top-level boxes, and inside each mdat the OBUs, by their
 * sizes. It hands every sequence header to clearMonochromeRange, which reads the fields bit by bit
 * with Bits until it stands on the range bit. No byte is added or removed, so sizes and offsets
 * stored elsewhere in the file stay right.
 */
#include "packer/AvifAlpha.h"

#include <stdexcept>
#include <string_view>

namespace art {
namespace {

constexpr int OBU_SEQUENCE_HEADER = 1;

std::uint64_t bigEndian(const std::string& bytes, std::size_t at, int count) {
    if (at + count > bytes.size()) throw std::runtime_error("an AVIF file ends inside a box");
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The bits of an OBU's payload, read from the first.
class Bits {
public:
    Bits(const std::string& bytes, std::size_t start, std::size_t end) : _bytes(bytes), _start(start), _end(end) {}

    std::uint32_t read(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++_at) {
            if (_start + _at / 8 >= _end) throw std::runtime_error("an AVIF sequence header is cut short");
            // The highest bit of a byte comes first, so bit 0 is the one under 0x80, as in mask().
            value = value << 1 | (static_cast<std::uint8_t>(_bytes[_start + _at / 8]) >> (7 - _at % 8) & 1);
        }
        return value;
    }
    // Together with mask() this points at the next unread bit, not at the last one read.
    std::size_t byte() const { return _start + _at / 8; }
    int mask() const { return 0x80 >> (_at % 8); }

private:
    const std::string& _bytes;
    std::size_t _start;
    std::size_t _end;
    std::size_t _at = 0;
};

/// Clears color_range if the sequence header at [start, end) is a monochrome one: an alpha plane's. Says whether.
bool clearMonochromeRange(std::string& avif, std::size_t start, std::size_t end) {
    Bits bits(avif, start, end);
    const std::uint32_t profile = bits.read(3);
    bits.read(1);  // still_picture
    // A full header has more fields before the picture size, so the reads below would land on the
    // wrong bits.
    if (bits.read(1) != 1) throw std::runtime_error("an AVIF picture without a reduced still-picture header");
    bits.read(5);  // seq_level_idx
    // The four bits hold the length of the width field less one, so it has 1 to 16 bits.
    const int widthBits = static_cast<int>(bits.read(4)) + 1;
    const int heightBits = static_cast<int>(bits.read(4)) + 1;
    bits.read(widthBits);
    bits.read(heightBits);
    bits.read(3);  // use_128x128_superblock, enable_filter_intra, enable_intra_edge_filter
    bits.read(3);  // enable_superres, enable_cdef, enable_restoration
    const std::uint32_t highBitDepth = bits.read(1);
    if (profile == 2 && highBitDepth) bits.read(1);  // twelve_bit
    // Profile 1 has no monochrome bit, and reading one would shift all that follows.
    const bool monochrome = profile != 1 && bits.read(1) == 1;
    if (bits.read(1) == 1) bits.read(24);  // colour primaries, transfer and matrix
    if (!monochrome) return false;
    // In a monochrome header color_range comes right after the colour description, so it is the
    // next unread bit.
    avif[bits.byte()] = static_cast<char>(static_cast<std::uint8_t>(avif[bits.byte()]) & ~bits.mask());
    return true;
}

std::uint64_t leb128(const std::string& bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 56; shift += 7) {
        const std::uint64_t byte = bigEndian(bytes, at++, 1);
        // Seven bits a byte, lowest first, with 0x80 set on all but the last: 0x96 0x01 is 22 + (1
        // << 7) = 150. The caller's position ends up behind the last byte.
        value |= (byte & 0x7f) << shift;
        if (byte < 0x80) return value;
    }
    throw std::runtime_error("an AVIF OBU's size is too long");
}

}  // namespace

void markAlphaLimited(std::string& avif) {
    using namespace std::string_view_literals;
    int marked = 0;
    for (std::size_t at = 0; at < avif.size();) {
        std::uint64_t size = bigEndian(avif, at, 4);
        const std::string_view type = std::string_view(avif).substr(at + 4, 4);
        std::size_t header = 8;
        // Size 1 says that the real size follows the type as eight bytes.
        if (size == 1) {
            size = bigEndian(avif, at + 8, 8);
            header = 16;
        }
        // A size of at least the header also makes sure that the walk moves on. Size 0, which
        // means "to the end of the file", is refused here.
        if (size < header || at + size > avif.size()) throw std::runtime_error("an AVIF box has a bad size");
        if (type == "mdat"sv) {
            for (std::size_t obu = at + header; obu < at + size;) {
                const std::uint64_t first = bigEndian(avif, obu++, 1);
                // Without its size there is no telling where the next OBU starts.
                if ((first & 2) == 0) throw std::runtime_error("an AVIF OBU without its size");
                if (first & 4) ++obu;  // the extension header
                const std::uint64_t length = leb128(avif, obu);
                if (obu + length > at + size) throw std::runtime_error("an AVIF OBU overruns its box");
                if ((first >> 3 & 15) == OBU_SEQUENCE_HEADER && clearMonochromeRange(avif, obu, obu + length)) {
                    ++marked;
                }
                obu += length;
            }
        }
        at += size;
    }
    // Counting catches a file with no monochrome header as well as one with several. The string
    // may already be changed when this throws.
    if (marked != 1) throw std::runtime_error("an AVIF file without exactly one alpha plane");
}

}  // namespace art
