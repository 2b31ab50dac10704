#include "platform/desktop/Images.h"

#include <SDL_image.h>
#include <avif/avif.h>
#include <png.h>
#include <webp/decode.h>

#include <mutex>

#include "platform/Alpha.h"
#include "platform/ImageCodec.h"
#include "platform/ImageHeader.h"
#include "platform/desktop/Owned.h"

namespace platform::images {
namespace {

using namespace std::string_view_literals;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int CHANNELS = 4;

/// SDL_image promises nothing about threads, so its calls take turns. The atlases are AVIF, PNG and WebP, whose
/// libraries are called directly: each call there keeps its state to itself, and they decode side by side.
std::unique_lock<std::mutex> sdlImage() {
    static std::mutex mutex;
    std::unique_lock lock(mutex);
    static bool loaded = false;
    if (!std::exchange(loaded, true)) IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return lock;
}

Bitmap blank(PixelSize size) {
    return {size.width, size.height,
            std::vector<std::uint8_t>(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * CHANNELS)};
}

std::optional<Bitmap> decodePng(std::string_view encoded, PixelSize size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, encoded.data(), encoded.size()) == 0) return std::nullopt;
    if (PixelSize{static_cast<int>(image.width), static_cast<int>(image.height)} != size) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    // A 16-bit file that says nothing of its colour space is sRGB, as it is to browsers; left alone, libpng would take
    // it for linear light and brighten it on the way to eight bits. A gAMA or sRGB chunk still has its say.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap = blank(size);
    // Frees the image, whether it succeeds or not.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodeWebp(std::string_view encoded, PixelSize size) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(encoded.data());
    int width = 0;
    int height = 0;
    if (WebPGetInfo(data, encoded.size(), &width, &height) == 0 || PixelSize{width, height} != size) {
        return std::nullopt;
    }
    Bitmap bitmap = blank(size);
    if (!WebPDecodeRGBAInto(data, encoded.size(), bitmap.pixels.data(), bitmap.pixels.size(), width * CHANNELS)) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<Bitmap> decodeAvif(std::string_view encoded, PixelSize size) {
    const Owned<avifDecoder, avifDecoderDestroy> decoder(avifDecoderCreate());
    if (!decoder) return std::nullopt;
    // One thread: pictures are decoded side by side already.
    decoder->maxThreads = 1;
    decoder->imageDimensionLimit = ImageCodec::MAX_SIDE;
    if (avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const std::uint8_t*>(encoded.data()), encoded.size()) !=
            AVIF_RESULT_OK ||
        avifDecoderParse(decoder.get()) != AVIF_RESULT_OK || avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK) {
        return std::nullopt;
    }
    const avifImage& image = *decoder->image;
    if (PixelSize{static_cast<int>(image.width), static_cast<int>(image.height)} != size) return std::nullopt;
    Bitmap bitmap = blank(size);
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, &image);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    rgb.pixels = bitmap.pixels.data();
    rgb.rowBytes = static_cast<std::uint32_t>(size.width * CHANNELS);
    // Alpha comes out at full range whatever the file's is; a picture without any is opaque.
    if (avifImageYUVToRGB(&image, &rgb) != AVIF_RESULT_OK) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodeJpeg(std::string_view encoded, PixelSize size) {
    const auto lock = sdlImage();
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
    if (!loaded || PixelSize{loaded->w, loaded->h} != size) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->pitch != rgba->w * CHANNELS) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return Bitmap{rgba->w, rgba->h, {pixels, pixels + rgba->pitch * rgba->h}};
}

template <typename Save>
std::optional<Bytes> encode(Bitmap bitmap, Save save) {
    const size_t expected = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * CHANNELS;
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != expected) return std::nullopt;
    const auto lock = sdlImage();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * CHANNELS, SDL_PIXELFORMAT_RGBA32));
    Bytes bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<Bytes*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || save(surface.get(), &sink) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<Bitmap> decode(std::string_view encoded) {
    const auto size = acceptableImageSize(encoded);
    if (!size) return std::nullopt;
    // The header has been read: these are the only formats it accepts.
    auto bitmap = encoded.starts_with("\x89PNG"sv)    ? decodePng(encoded, *size)
                  : encoded.starts_with("RIFF"sv)     ? decodeWebp(encoded, *size)
                  : encoded.starts_with("\xFF\xD8"sv) ? decodeJpeg(encoded, *size)
                                                      : decodeAvif(encoded, *size);
    if (bitmap) premultiply(bitmap->pixels);
    return bitmap;
}

std::optional<Bytes> encodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    straighten(straight.pixels);
    return encode(std::move(straight),
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::optional<Bytes> encodeJpeg(const Bitmap& bitmap, int quality) {
    return encode(
        bitmap, [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace platform::images
