#pragma once

#include "packer/Job.h"
#include "packer/Picture.h"

#include <string>

namespace art {

/// How close an encoded picture comes to its source, on premultiplied RGBA, over the pixels that either covers.
struct Fidelity {
    /// 1 for the same pixels: the mean structural similarity of 8 x 8 windows, four apart, of each channel.
    double ssim = 1;
    /// In decibels; infinite for the same pixels.
    double psnr = 0;
};

/// The pixels of an AVIF or WebP file, premultiplied, as the game holds them. Throws on any other file.
Picture decodePicture(const std::string& bytes);

Fidelity fidelity(const Picture& source, const Picture& encoded);

/// Adds the picture file to the output, and prints its size and fidelity to `source`, so that a change of the
/// encoder's settings shows what it costs.
void addPicture(Output& output, std::string path, std::string bytes, const Picture& source);

}  // namespace art
