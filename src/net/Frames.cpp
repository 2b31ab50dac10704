/*
 * Turns request and event variants into wire bytes, and a received byte stream back into variants.
 * Encoding visits the variant and hands the record it holds to a WireWriter. Decoding collects the
 * appended bytes, waits until a length prefix and its whole body are there, then checks the
 * version and lets the type byte choose the record that a WireReader fills.
 */
#include "net/Frames.h"

#include "net/WireReader.h"
#include "net/WireWriter.h"

namespace net {
namespace {

template <typename Frame>
std::string encodeFrame(const Frame& frame) {
    return std::visit(
        []<typename Record>(const Record& record) {
            WireWriter writer(Record::TYPE);
            writer.write(record);
            return std::move(writer).finish();
        },
        frame);
}

/// Reads the body as the alternative of `Frame` that has this type byte, if there is one.
template <typename Frame, std::size_t INDEX = 0>
std::optional<Frame> readBody(std::uint8_t type, WireReader& reader) {
    // The recursion walks the variant's alternatives at compile time and ends here when none of
    // them has the type byte.
    if constexpr (INDEX == std::variant_size_v<Frame>) {
        return std::nullopt;
    } else {
        using Record = std::variant_alternative_t<INDEX, Frame>;
        if (type != Record::TYPE) {
            return readBody<Frame, INDEX + 1>(type, reader);
        }
        auto record = reader.next<Record>();
        reader.expectEnd();
        return record;
    }
}

std::size_t readLength(std::string_view bytes) {
    std::size_t length = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended. The bytes 00 00 01 02 give 258.
    for (const char byte : bytes.substr(0, LENGTH_SIZE)) {
        length = length << 8 | static_cast<std::uint8_t>(byte);
    }
    // Checked before the body has arrived, so an oversized length fails at once instead of making
    // the buffer grow towards it.
    if (length > MAX_FRAME_SIZE) {
        throw WireError("frame is too large");
    }
    return length;
}

}  // namespace

std::string encode(const Request& request) {
    return encodeFrame(request);
}

std::string encode(const Event& event) {
    return encodeFrame(event);
}

template <typename Frame>
void FrameDecoder<Frame>::append(std::string_view bytes) {
    _buffer.erase(0, _consumed);
    _consumed = 0;
    _buffer += bytes;
}

template <typename Frame>
std::optional<Frame> FrameDecoder<Frame>::next() {
    while (_buffer.size() - _consumed >= LENGTH_SIZE) {
        const std::string_view pending = std::string_view(_buffer).substr(_consumed);
        const std::size_t length = readLength(pending);
        if (pending.size() < LENGTH_SIZE + length) {
            break;
        }
        // Steps past the frame before its type is known, so the next round of the loop goes on
        // behind an unknown one. `pending` stays valid because only append changes the buffer.
        _consumed += LENGTH_SIZE + length;

        WireReader reader(pending.substr(LENGTH_SIZE, length));
        if (reader.readByte() != WIRE_VERSION) {
            throw WireError("unknown wire version");
        }
        if (auto frame = readBody<Frame>(reader.readByte(), reader)) {
            return frame;
        }
    }
    return std::nullopt;
}

template class FrameDecoder<Request>;
template class FrameDecoder<Event>;

}  // namespace net
