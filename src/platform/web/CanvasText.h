#pragma once

#include "platform/TextRasterizer.h"
#include "platform/web/Script.h"

namespace platform {

/// Text shaped and drawn by the browser's 2D canvas.
class CanvasText final : public TextRasterizer {
public:
    TextMetrics measure(const TextBlock& block) override;
    TextPicture draw(const TextBlock& block, const TextPaint& paint) override;
    float caretX(const TextBlock& block, size_t byteOffset) override;

private:
    script::Value layOut(const TextBlock& block) const;

    script::Value _text = script::service("text");
};

}  // namespace platform
