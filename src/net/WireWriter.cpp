/*
 * Appends the fields to one string behind a gap of LENGTH_SIZE bytes, which finish fills in once
 * the size of the body is known.
 */
#include "net/WireWriter.h"

namespace net {

WireWriter::WireWriter(std::uint8_t frameType) : _bytes(LENGTH_SIZE, '\0') {
    writeByte(WIRE_VERSION);
    writeByte(frameType);
}

void WireWriter::write(bool value) {
    writeByte(value ? 1 : 0);
}

void WireWriter::write(int value) {
    // Zigzag: -1, the protocol's usual "none", takes one byte.
    const auto doubled = static_cast<std::uint32_t>(value) << 1;
    // Values from 0 up become even and negative ones odd: 3 is written as 6, and -3 as 5.
    writeUnsigned(value < 0 ? ~doubled : doubled);
}

void WireWriter::write(const std::string& text) {
    writeUnsigned(static_cast<std::uint32_t>(text.size()));
    _bytes += text;
}

void WireWriter::write(const TypedMap& map) {
    writeUnsigned(static_cast<std::uint32_t>(map.entries().size()));
    for (const TypedMap::Entry& entry : map.entries()) {
        write(entry.key);
        // The variant's index serves as the tag, so Value and ValueTag must keep the same order.
        writeByte(entry.value.index());
        std::visit([this](const auto& value) { write(value); }, entry.value);
    }
}

std::string WireWriter::finish() && {
    // The length leaves out its own four bytes but counts version and type, so a PingRequest is 00
    // 00 00 02 01 02.
    const std::size_t length = _bytes.size() - LENGTH_SIZE;
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i) {
        _bytes[i] = static_cast<char>(length >> (8 * (LENGTH_SIZE - 1 - i)));
    }
    return std::move(_bytes);
}

void WireWriter::writeByte(std::size_t byte) {
    _bytes.push_back(static_cast<char>(byte));
}

void WireWriter::writeUnsigned(std::uint32_t value) {
    // Seven bits go into each byte, lowest first, and a set top bit says that more follow.
    // writeByte keeps only the low eight bits, so 300 becomes AC 02.
    for (; value >= 0x80; value >>= 7) {
        writeByte(value | 0x80);
    }
    writeByte(value);
}

}  // namespace net
