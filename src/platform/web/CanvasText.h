#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/TextRasterizer.h"
#include "platform/web/Script.h"

namespace platform {

/// Text shaped and drawn by the browser's 2D canvas. What it has measured and drawn it keeps by content and style,
/// since a list's rows and the screens show the same texts again and again, and the canvas is slow at both; it keeps
/// nothing until the fonts have arrived, since a text measured in a fallback face would stay in it.
class CanvasText final : public TextRasterizer {
public:
    CanvasText();

    TextMetrics measure(const TextBlock& block) override;
    TextPicture draw(const TextBlock& block, const TextPaint& paint) override;
    float caretX(const TextBlock& block, size_t byteOffset) override;

private:
    struct Picture {
        std::string key;
        TextPicture picture;
    };

    script::Value layOut(const TextBlock& block) const;
    /// What has been measured and drawn, in faces that may have changed since.
    void forget();
    void keep(std::string key, const TextPicture& picture);

    script::Value _text = script::service("text");
    bool _fontsArrived = false;
    Handle _fontsWatch;
    Handle _arrivalsWatch;
    std::unordered_map<std::string, TextMetrics> _measures;
    /// The most recently used first.
    std::list<Picture> _pictures;
    std::unordered_map<std::string, std::list<Picture>::iterator> _pictureOf;
    std::size_t _pictureBytes = 0;
};

}  // namespace platform
