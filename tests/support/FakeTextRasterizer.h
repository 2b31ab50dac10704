#pragma once

#include "platform/TextRasterizer.h"

namespace support {

/// Sets every character half as wide as the size, wraps at spaces, and draws no pixels.
class FakeTextRasterizer final : public platform::TextRasterizer {
public:
    static constexpr float ADVANCE = 0.5F;

    platform::TextMetrics measure(const platform::TextBlock& block) override;
    platform::TextPicture draw(const platform::TextBlock& block, const platform::TextPaint& paint) override;
    float caretX(const platform::TextBlock& block, size_t byteOffset) override;

    /// As a face that texts may have been set without arrives.
    void faceArrives() { noteFaceArrived(); }

    /// How many blocks have been drawn.
    int drawn = 0;
};

}  // namespace support
