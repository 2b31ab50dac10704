#pragma once

#include "packer/Picture.h"

#include <string>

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
/// Transparent pixels come out black.
std::string encodeJpeg(const Picture& picture, int quality = 88);

}  // namespace art
