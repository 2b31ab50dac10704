/*
 * Turns the bytes of an AVIF or WebP picture back into premultiplied pixels and measures how far
 * they have moved from the source. Control starts in addPicture: decodePicture chooses a decoder
 * by the leading bytes, both decoders hand straight RGBA to fromStraightRgba, and fidelity
 * compares the result with the source. A failed decode or a difference in size throws, so such a
 * file never reaches the output.
 */
#include "packer/Fidelity.h"

#include <avif/avif.h>
#include <webp/decode.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace art {
namespace {

// Premultiplies and packs into 0xAARRGGBB. The 127 rounds to the nearest value: a channel of 201
// at alpha 128 gives 25855 / 255 = 101, where plain division would give 100. Rows must follow each
// other without padding.
Picture fromStraightRgba(const std::uint8_t* rgba, int width, int height) {
    Picture picture(width, height);
    for (std::size_t i = 0; i < picture.pixels().size(); ++i, rgba += 4) {
        const std::uint32_t alpha = rgba[3];
        const auto channel = [&](int at) { return (rgba[at] * alpha + 127) / 255; };
        picture.pixels()[i] = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
    return picture;
}

Picture decodeAvif(const std::string& bytes) {
    // Owns the decoder so that the throws below release it; decoder->image belongs to it and is
    // needed until the conversion is done.
    const std::unique_ptr<avifDecoder, decltype(&avifDecoderDestroy)> decoder(avifDecoderCreate(), avifDecoderDestroy);
    if (avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) !=
            AVIF_RESULT_OK ||
        avifDecoderParse(decoder.get()) != AVIF_RESULT_OK || avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK) {
        throw std::runtime_error("cannot decode an AVIF picture");
    }
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, decoder->image);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    avifRGBImageAllocatePixels(&rgb);
    const avifResult converted = avifImageYUVToRGB(decoder->image, &rgb);
    // The pixels are copied out before their buffer is freed, and a failed conversion is thrown
    // only after that, so it does not leak the buffer.
    const Picture picture = converted == AVIF_RESULT_OK ? fromStraightRgba(rgb.pixels, static_cast<int>(rgb.width),
                                                                           static_cast<int>(rgb.height))
                                                        : Picture();
    avifRGBImageFreePixels(&rgb);
    if (converted != AVIF_RESULT_OK) throw std::runtime_error("cannot convert an AVIF picture");
    return picture;
}

Picture decodeWebp(const std::string& bytes) {
    int width = 0;
    int height = 0;
    // WebPDecodeRGBA returns null for bytes it cannot decode; otherwise its buffer has to go back
    // through WebPFree.
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> rgba(
        WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height), WebPFree);
    if (!rgba) throw std::runtime_error("cannot decode a WebP picture");
    return fromStraightRgba(rgba.get(), width, height);
}

constexpr int WINDOW = 8;
constexpr int STEP = 4;

}  // namespace

Picture decodePicture(const std::string& bytes) {
    // An AVIF file starts with a four-byte box size, so its mark is sought at 4; in WebP the size
    // sits between the two marks. The length is tested first because compare throws when its start
    // lies past the end.
    if (bytes.size() >= 12 && bytes.compare(4, 8, "ftypavif") == 0) return decodeAvif(bytes);
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WEBP") == 0) {
        return decodeWebp(bytes);
    }
    throw std::runtime_error("a picture neither AVIF nor WebP");
}

Fidelity fidelity(const Picture& source, const Picture& encoded) {
    if (source.width() != encoded.width() || source.height() != encoded.height()) {
        throw std::runtime_error("an encoded picture of another size than its source");
    }
    // The OR has a non-zero alpha byte when either pixel has one. Pixels clear in both are left
    // out, so wide empty areas cannot lift the PSNR.
    const auto covered = [&](int x, int y) { return (source.at(x, y) | encoded.at(x, y)) >> 24 != 0; };
    double squares = 0;
    std::size_t samples = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (!covered(x, y)) continue;
            for (int shift = 0; shift < 32; shift += 8) {
                // The cast makes the subtraction signed: 10 - 12 is -2 here, but would wrap around
                // in unsigned arithmetic.
                const double difference =
                    static_cast<double>(source.at(x, y) >> shift & 255) - (encoded.at(x, y) >> shift & 255);
                squares += difference * difference;
            }
            samples += 4;
        }
    }
    // The usual constants for 8-bit samples: (0.01 * 255)^2 and (0.03 * 255)^2.
    constexpr double C1 = 6.5025;
    // Both constants keep the quotient finite in flat windows: where all means and variances are 0
    // it is C1 * C2 / (C1 * C2), which is 1.
    constexpr double C2 = 58.5225;
    double similarity = 0;
    std::size_t windows = 0;
    // Only whole windows count. In a width of 22 they start at 0, 4, 8 and 12, so columns 20 and
    // 21 enter the PSNR but not the SSIM.
    for (int top = 0; top + WINDOW <= source.height(); top += STEP) {
        for (int left = 0; left + WINDOW <= source.width(); left += STEP) {
            bool any = false;
            for (int y = top; y < top + WINDOW && !any; ++y) {
                for (int x = left; x < left + WINDOW && !any; ++x) any = covered(x, y);
            }
            if (!any) continue;
            for (int shift = 0; shift < 32; shift += 8) {
                std::array<double, 5> sums{};  // a, b, a², b², ab
                for (int y = top; y < top + WINDOW; ++y) {
                    for (int x = left; x < left + WINDOW; ++x) {
                        const double a = source.at(x, y) >> shift & 255;
                        const double b = encoded.at(x, y) >> shift & 255;
                        sums[0] += a, sums[1] += b, sums[2] += a * a, sums[3] += b * b, sums[4] += a * b;
                    }
                }
                constexpr double N = WINDOW * WINDOW;
                const double meanA = sums[0] / N;
                const double meanB = sums[1] / N;
                // The mean of the squares less the square of the mean: 32 samples of 0 and 32 of
                // 10 give 50 - 25 = 25.
                const double varianceA = sums[2] / N - meanA * meanA;
                const double varianceB = sums[3] / N - meanB * meanB;
                const double covariance = sums[4] / N - meanA * meanB;
                similarity += (2 * meanA * meanB + C1) * (2 * covariance + C2) /
                              ((meanA * meanA + meanB * meanB + C1) * (varianceA + varianceB + C2));
                ++windows;
            }
        }
    }
    Fidelity result;
    result.ssim = windows == 0 ? 1 : similarity / static_cast<double>(windows);
    // No error would mean a division by zero, hence infinity. If every sample is off by 5, the
    // result is 10 * log10(65025 / 25), about 34.15 dB.
    result.psnr = squares == 0 ? std::numeric_limits<double>::infinity()
                               : 10 * std::log10(255.0 * 255.0 * static_cast<double>(samples) / squares);
    return result;
}

void addPicture(Output& output, std::string path, std::string bytes, const Picture& source) {
    const Fidelity measured = fidelity(source, decodePicture(bytes));
    {
        // One mutex for all callers, since jobs on several threads print here.
        static std::mutex printing;
        const std::lock_guard lock(printing);
        std::printf("%s: %zu bytes, SSIM %.4f, PSNR %.2f dB\n", path.c_str(), bytes.size(), measured.ssim,
                    measured.psnr);
        std::fflush(stdout);
    }
    output.addFile(std::move(path), std::move(bytes));
}

}  // namespace art
