#pragma once

#include "packer/Picture.h"

#include <string>
#include <variant>

namespace art {

// Each returns the bytes of a picture file with straight alpha.

std::string encodePng(const Picture& picture);

/// What a lossy WebP picture gives up for its bytes.
struct WebpLook {
    /// Of the colours, 0 to 100.
    int quality = 88;
    /// 100 keeps alpha lossless; below that alpha keeps fewer levels, chosen where its values are dense.
    int alphaQuality = 100;
    /// 0 to 100: how far busy texture, where faults hide, gives its bits to flat ground and smooth gradients.
    int textureMasking = 50;
};

std::string encodeWebp(const Picture& picture, const WebpLook& look);
/// Lossy colours of `quality` (0 to 100) with lossless alpha.
std::string encodeWebp(const Picture& picture, int quality = 88);
/// What a lossy AVIF picture gives up for its bytes. Colours are kept at full chroma (4:4:4): halving it dulls
/// saturated reds and shifts blues.
struct AvifLook {
    /// The AV1 quantizer of the colours: 0 keeps them exactly, 63 gives up the most.
    int quantizer = 40;
    /// The same for alpha.
    int alphaQuantizer = 40;
};

/// Alpha is written in the limited range, 16 to 235, and says so; see docs/content-formats.md.
std::string encodeAvif(const Picture& picture, const AvifLook& look);
/// The format of a lossy picture, with its settings.
using Look = std::variant<WebpLook, AvifLook>;
std::string encode(const Picture& picture, const Look& look);

/// Transparent pixels come out black.
std::string encodeJpeg(const Picture& picture, int quality = 88);

}  // namespace art
