#include "engine/Texture.h"

#include "engine/Engine.h"
#include "engine/Surface.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"

namespace engine {
namespace {

using platform::Bitmap;

/// A decoded file, which decodes itself again after a lost context.
class Picture {
public:
    Picture(platform::Bytes file, Bitmap bitmap, int maxSide) : _file(std::move(file)), _maxSide(maxSide) {
        surface.assign(std::move(bitmap), maxSide);
        _emptied = Engine::current().textures()->emptied.connect([this] { restore(); });
    }

    Surface surface;

private:
    void restore() {
        _decoding = platform::current().images().decode(_file, [this](std::optional<Bitmap> bitmap) {
            if (!bitmap) return;
            surface.assign(std::move(*bitmap), _maxSide);
            Engine::current().textures()->refilled.emit();
        });
    }

    platform::Bytes _file;
    int _maxSide;
    Handle _emptied;
    Handle _decoding;
};

}  // namespace

Handle Texture::decode(platform::Bytes file, std::function<void(Texture)> done, DecodeOptions options) {
    const auto bytes = std::make_shared<platform::Bytes>(std::move(file));
    return platform::current().images().decode(
        *bytes, [bytes, done = std::move(done), options](std::optional<Bitmap> bitmap) {
            if (!bitmap) return done({});
            const auto picture = std::make_shared<Picture>(std::move(*bytes), std::move(*bitmap), options.maxSide);
            const Rect texels = picture->surface.extent();
            const Size size{texels.width / options.density, texels.height / options.density};
            done({{picture, &picture->surface}, {.texels = texels, .density = options.density, .size = size}});
        });
}

}  // namespace engine
