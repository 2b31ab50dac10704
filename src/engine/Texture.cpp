#include "engine/Texture.h"

#include "engine/Engine.h"
#include "engine/Surface.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"

namespace engine {
namespace {

using platform::Bitmap;

/// A decoded file, which decodes itself again after a lost context, and when a frame wants it back after it has
/// been put away.
class Picture {
public:
    Picture(platform::Bytes file, Bitmap bitmap, const DecodeOptions& options)
        : _file(std::move(file)), _fit{.maxSide = options.maxSide, .opaque = options.opaque} {
        surface.assign(std::move(bitmap), _fit);
        _emptied = Engine::current().textures()->emptied.connect([this] {
            if (!surface.isPutAway()) decodeAgain();
        });
        if (options.reloadable) {
            surface.setReloader([this] { decodeAgain(); });
        } else if (options.parkable) {
            surface.setParkable();
        }
    }

    Surface surface;

private:
    void decodeAgain() {
        _decoding = platform::current().images().decode(_file, [this](std::optional<Bitmap> bitmap) {
            if (bitmap) {
                surface.assign(std::move(*bitmap), _fit);
            } else {
                surface.giveUp();
            }
            Engine::current().textures()->refilled.emit();
        });
    }

    platform::Bytes _file;
    Fit _fit;
    Handle _emptied;
    Handle _decoding;
};

}  // namespace

Handle Texture::decode(platform::Bytes file, std::function<void(Texture)> done, DecodeOptions options) {
    const auto bytes = std::make_shared<platform::Bytes>(std::move(file));
    return platform::current().images().decode(
        *bytes, [bytes, done = std::move(done), options](std::optional<Bitmap> bitmap) {
            if (!bitmap) return done({});
            const auto picture = std::make_shared<Picture>(std::move(*bytes), std::move(*bitmap), options);
            const Rect texels = picture->surface.extent();
            const Size size{texels.width / options.density, texels.height / options.density};
            done({{picture, &picture->surface}, {.texels = texels, .density = options.density, .size = size}});
        });
}

}  // namespace engine
