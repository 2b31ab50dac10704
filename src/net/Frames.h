#pragma once

#include "net/Events.h"
#include "net/Requests.h"
#include "net/Wire.h"

namespace net {

/// The bytes of one whole frame.
std::string encode(const Request& request);
std::string encode(const Event& event);

/// Turns a byte stream back into frames, however the stream was cut into reads.
///
///     decoder.append(bytes);
///     while (const auto request = decoder.next()) { ... }
template <typename Frame>
class FrameDecoder {
public:
    void append(std::string_view bytes);

    /// The next complete frame, or none until more bytes come. Frames of an unknown type are skipped.
    /// Throws WireError at a broken frame; the decoder is then of no further use.
    std::optional<Frame> next();

private:
    std::string _buffer;
    std::size_t _consumed = 0;
};

extern template class FrameDecoder<Request>;
extern template class FrameDecoder<Event>;

using RequestDecoder = FrameDecoder<Request>;
using EventDecoder = FrameDecoder<Event>;

}  // namespace net
