#include "platform/desktop/Images.h"

#include <SDL_image.h>

#include <mutex>

#include "platform/Alpha.h"
#include "platform/ImageHeader.h"
#include "platform/desktop/Owned.h"

namespace platform::images {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int CHANNELS = 4;

void loadCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

template <typename Save>
std::optional<Bytes> encode(Bitmap bitmap, Save save) {
    const size_t expected = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * CHANNELS;
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != expected) return std::nullopt;
    loadCodecs();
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
    loadCodecs();
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
    if (!loaded || PixelSize{loaded->w, loaded->h} != *size) return std::nullopt;
    // Most pictures come in the right format already, and a conversion would only copy them.
    const Surface rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                             ? std::move(loaded)
                             : Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->pitch != rgba->w * CHANNELS) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    Bitmap bitmap{rgba->w, rgba->h, {pixels, pixels + rgba->pitch * rgba->h}};
    premultiply(bitmap.pixels);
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
