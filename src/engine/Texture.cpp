#include "engine/Texture.h"

#include "engine/Engine.h"
#include "engine/Surface.h"
#include "platform/ImageCodec.h"
#include "platform/ImageHeader.h"
#include "platform/Platform.h"

namespace engine {
namespace {

using platform::Bitmap;
using Decoded = std::function<void(std::optional<Bitmap>)>;

/// Whether a picture is to be decoded halved. Only one that can be decoded again is, since a larger window may
/// want its every texel back, and only where the codec halves it on the way: halving on the frame loop would cost
/// the frames more than the memory is worth. The file's header must give its size, which the halved bitmap
/// stands for.
bool halving(const platform::Bytes& file, const DecodeOptions& options) {
    return options.reloadable && Engine::current().textures()->halfDensityEnough() &&
           platform::current().images().halvesAsItDecodes() && platform::acceptableImageSize(file);
}

Handle decodeAt(const platform::Bytes& file, bool halved, Decoded done) {
    platform::ImageCodec& codec = platform::current().images();
    return halved ? codec.decodeHalved(file, std::move(done)) : codec.decode(file, std::move(done));
}

/// A decoded file, which decodes itself again after a lost context, when a frame wants it back after it has
/// been put away, and when the screen wants another density of it.
class Picture {
public:
    Picture(platform::Bytes file, Bitmap bitmap, const DecodeOptions& options, bool halved)
        : _file(std::move(file)), _options(options), _halved(halved) {
        assign(std::move(bitmap), halved);
        const auto& store = Engine::current().textures();
        _emptied = store->emptied.connect([this] {
            if (!surface.isPutAway()) decodeAgain();
        });
        if (options.parkable && !options.reloadable) surface.setParkable();
        if (!options.reloadable) return;
        surface.setReloader([this] { decodeAgain(); });
        // One put away stays away, unless it is on its way back at the density that was wanted before.
        _densityChanged = store->densityChanged.connect([this] {
            if ((_decodingNow || !surface.isPutAway()) && halving(_file, _options) != _halved) decodeAgain();
        });
    }

    Surface surface;

private:
    void assign(Bitmap bitmap, bool halved) {
        const auto size = platform::acceptableImageSize(_file);
        surface.assign(std::move(bitmap), {.maxSide = _options.maxSide,
                                           .opaque = _options.opaque,
                                           .extent = halved && size ? *size : platform::PixelSize{}});
    }

    void decodeAgain() {
        const bool halved = halving(_file, _options);
        _halved = halved;
        _decodingNow = true;
        _decoding = decodeAt(_file, halved, [this, halved](std::optional<Bitmap> bitmap) {
            _decodingNow = false;
            if (bitmap) {
                assign(std::move(*bitmap), halved);
            } else {
                surface.giveUp();
            }
            Engine::current().textures()->refilled.emit();
        });
    }

    platform::Bytes _file;
    DecodeOptions _options;
    /// The density of the pixels held, or of those on their way.
    bool _halved;
    bool _decodingNow = false;
    Handle _emptied;
    Handle _densityChanged;
    Handle _decoding;
};

}  // namespace

Handle Texture::decode(platform::Bytes file, std::function<void(Texture)> done, DecodeOptions options) {
    // A picture arrives at the density that holds when it arrives: one that changes while the file is decoded has
    // it decoded again before anyone sees it.
    struct Request {
        platform::Bytes file;
        std::function<void(Texture)> done;
        DecodeOptions options;
        Handle step;

        void start() {
            const bool halved = halving(file, options);
            step = decodeAt(file, halved, [this, halved](std::optional<Bitmap> bitmap) {
                if (bitmap && halving(file, options) != halved) return start();
                // The answer may let go of the handle, and so of this request: it runs from here.
                const auto answer = std::move(done);
                if (!bitmap) return answer({});
                const auto picture = std::make_shared<Picture>(std::move(file), std::move(*bitmap), options, halved);
                const Rect texels = picture->surface.extent();
                const Size size{texels.width / options.density, texels.height / options.density};
                answer({{picture, &picture->surface}, {.texels = texels, .density = options.density, .size = size}});
            });
        }
    };
    const auto request = std::make_shared<Request>();
    request->file = std::move(file);
    request->done = std::move(done);
    request->options = options;
    request->start();
    // The request lives as long as this handle; its step's callback runs only while the step is held.
    return Handle([request] { request->step.reset(); });
}

}  // namespace engine
