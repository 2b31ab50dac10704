/*
 * Turns a Picture into the bytes of a PNG, WebP, AVIF or JPEG file, in a string. Its pixels are
 * 32-bit values with alpha on top and colours premultiplied by it. WebP and AVIF want straight
 * colours, so both paths pass each pixel through straightened() first, while cairo does this
 * itself for PNG and JPEG takes the colours as they are. encode() chooses between encodeAvif and
 * encodeWebp by the type that the Look holds. The libraries report errors through return codes,
 * which are turned into exceptions once their buffers are released.
 */
#include "packer/Encode.h"

#include <algorithm>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <avif/avif.h>
#include <jpeglib.h>
#include <webp/encode.h>

#include "packer/AvifAlpha.h"

namespace art {
namespace {

std::uint32_t straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const auto channel = [&](int shift) {
        // Undoes the premultiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128
        // = 128. The limit keeps a channel greater than its alpha from spilling into the next one.
        return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Speed 2 of 10 finds nearly all that the slowest finds, in half its time.
constexpr int AVIF_SPEED = 2;
/// Atlases are encoded side by side, each on a few threads.
constexpr int AVIF_THREADS = 2;

using AvifImage = std::unique_ptr<avifImage, decltype(&avifImageDestroy)>;
using AvifEncoder = std::unique_ptr<avifEncoder, decltype(&avifEncoderDestroy)>;

void check(avifResult result, const char* what) {
    if (result != AVIF_RESULT_OK) throw std::runtime_error(std::string(what) + ": " + avifResultToString(result));
}

bool opaque(const Picture& picture) {
    return std::all_of(picture.pixels().begin(), picture.pixels().end(),
                       [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

}  // namespace

std::string encodePng(const Picture& picture) {
    std::string bytes;
    // Cairo calls this with one piece of the file after another, and passes on the string's
    // address as target.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    Picture copy = picture;
    if (cairo_surface_write_to_png_stream(cairo_get_target(copy.canvas().get()), append, &bytes) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return bytes;
}

std::string encodeWebp(const Picture& picture, int quality) {
    return encodeWebp(picture, WebpLook{.quality = quality});
}

std::string encodeWebp(const Picture& picture, const WebpLook& look) {
    std::vector<std::uint32_t> pixels = picture.pixels();
    for (std::uint32_t& pixel : pixels) {
        pixel = straightened(pixel);
    }

    WebPConfig config;
    WebPPicture source;
    // The preset fills in the whole config, so it has to come before the single settings below,
    // which it would overwrite.
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, static_cast<float>(look.quality)) ||
        !WebPPictureInit(&source)) {
        throw std::runtime_error("the WebP library does not match its header");
    }
    config.method = 6;         // the slowest and smallest: pictures are encoded once and downloaded often
    config.use_sharp_yuv = 1;  // keeps thin brass lines from smearing into their ground
    config.thread_level = 1;
    config.autofilter = 1;       // the deblocking that suits each picture: truer at the same size
    config.alpha_filtering = 2;  // the best predictor for the alpha plane, which stays as it is: only smaller
    config.alpha_quality = look.alphaQuality;
    config.sns_strength = look.textureMasking;
    if (!WebPValidateConfig(&config)) {
        throw std::runtime_error("the WebP settings are out of range");
    }

    std::string bytes;
    // Makes the encoder read argb and not the YUV planes.
    source.use_argb = 1;
    source.width = picture.width();
    source.height = picture.height();
    source.argb = pixels.data();
    // Counted in pixels, not in bytes.
    source.argb_stride = picture.width();
    source.custom_ptr = &bytes;
    source.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        // Zero would stop the encoder.
        return 1;
    };
    const bool encoded = WebPEncode(&config, &source) != 0;
    // Frees what the encoder allocated, before the throw below can skip it. The pixels still
    // belong to the vector.
    WebPPictureFree(&source);
    if (!encoded) {
        throw std::runtime_error("cannot encode a WebP picture");
    }
    return bytes;
}

std::string encodeAvif(const Picture& picture, const AvifLook& look) {
    // An opaque picture gets three bytes a pixel and no alpha plane. This flag must agree in the
    // pixel loop, the RGB format, the row size and the marking at the end.
    const bool withAlpha = !opaque(picture);
    std::vector<std::uint8_t> straight;
    straight.reserve(picture.pixels().size() * 4);
    for (const std::uint32_t pixel : picture.pixels()) {
        const std::uint32_t value = straightened(pixel);
        // Writes red, green, blue and then alpha, the byte order of AVIF_RGB_FORMAT_RGBA.
        for (const int shift : {16, 8, 0, 24}) {
            if (shift != 24 || withAlpha) straight.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }

    const AvifImage image(avifImageCreate(picture.width(), picture.height(), 8, AVIF_PIXEL_FORMAT_YUV444),
                          avifImageDestroy);
    image->yuvRange = AVIF_RANGE_FULL;
    image->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
    image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
    image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
    avifRGBImage rgb;
    // Takes width, height and depth from the image. The format and row size set below replace its
    // defaults.
    avifRGBImageSetDefaults(&rgb, image.get());
    rgb.format = withAlpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
    rgb.pixels = straight.data();
    rgb.rowBytes = static_cast<std::uint32_t>(picture.width()) * (withAlpha ? 4 : 3);
    check(avifImageRGBToYUV(image.get(), &rgb), "cannot convert a picture for AVIF");
    // The conversion has just filled the alpha plane with full-range values, so the scaling has to
    // wait until now and come before the encoding: 128 becomes 16 + (128 * 219 + 127) / 255 = 126.
    if (withAlpha) {
        for (std::uint32_t y = 0; y < image->height; ++y) {
            std::uint8_t* row = image->alphaPlane + static_cast<std::size_t>(y) * image->alphaRowBytes;
            for (std::uint32_t x = 0; x < image->width; ++x) row[x] = toLimitedRange(row[x]);
        }
    }

    const AvifEncoder encoder(avifEncoderCreate(), avifEncoderDestroy);
    encoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
    encoder->speed = AVIF_SPEED;
    encoder->maxThreads = AVIF_THREADS;
    // Equal limits leave the encoder no choice of quantizer, so the look alone sets the quality.
    encoder->minQuantizer = encoder->maxQuantizer = look.quantizer;
    encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = look.alphaQuantizer;
    // Gives the chroma planes, which 4:4:4 keeps whole, their own share of the bits: truer colours for the bytes.
    // (Lossless colours have no share to give, and the encoder refuses the option.)
    if (look.quantizer > 0) avifEncoderSetCodecSpecificOption(encoder.get(), "c:enable-chroma-deltaq", "1");
    avifRWData output = AVIF_DATA_EMPTY;
    // The result is checked only after the output is freed, since check() may throw.
    const avifResult written = avifEncoderWrite(encoder.get(), image.get(), &output);
    std::string bytes(reinterpret_cast<const char*>(output.data), output.size);
    avifRWDataFree(&output);
    check(written, "cannot encode an AVIF picture");
    // The header must say what the scaled values above mean. An opaque picture has no alpha plane
    // to mark, and the call would throw.
    if (withAlpha) markAlphaLimited(bytes);
    return bytes;
}

std::string encode(const Picture& picture, const Look& look) {
    return std::visit(
        [&](const auto& settings) {
            // The branch has to be chosen at compile time: each type of settings fits only its own
            // encoder, and the other call would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(settings)>, AvifLook>)
                return encodeAvif(picture, settings);
            else
                return encodeWebp(picture, settings);
        },
        look);
}

std::string encodeJpeg(const Picture& picture, int quality) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates one itself, and may replace it by a larger one
    // while it writes. So buffer and size are good only after jpeg_finish_compress, and the memory
    // is ours to free.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = picture.width();
    encoder.image_height = picture.height();
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before. They also set a quality, so
    // ours comes after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Computes Huffman tables for this very picture: smaller output for an extra pass.
    encoder.optimize_coding = TRUE;
    jpeg_start_compress(&encoder, TRUE);

    std::vector<JSAMPLE> row;
    for (int y = 0; y < picture.height(); ++y) {
        row.clear();
        for (int x = 0; x < picture.width(); ++x) {
            for (const int shift : {16, 8, 0}) {
                // Alpha is dropped and the colours stay premultiplied, so a translucent pixel
                // looks as if laid on black. The cast keeps the low eight bits.
                row.push_back(static_cast<JSAMPLE>(picture.at(x, y) >> shift));
            }
        }
        // Taken anew for each row once it is filled, as push_back may move the data.
        JSAMPROW samples = row.data();
        jpeg_write_scanlines(&encoder, &samples, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Copies the file out, so that the C buffer can go.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace art
