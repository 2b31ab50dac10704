/*
 * Loads a background through `ContentCache::load`, giving it a reader, a receiver and a writer of
 * its own. The reader serves both the cache and the server, and the receiver makes the image or
 * shows the toast. The writer gets only files that came from the server, and passes them to
 * `JpegWriter`, which decodes them, encodes them as JPEG and stores the result.
 */
#include "game/util/BackgroundLoader.h"

#include "game/app/Language.h"
#include "game/app/Singleton.h"
#include "game/popup/PopupManager.h"
#include "game/util/ContentCache.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"

namespace game {
namespace {

/// Backgrounds are cached as JPEG data under their ".png" names. The work goes on after the picture has been
/// handed over and its request dropped.
class JpegWriter : public Singleton<JpegWriter> {
public:
    void write(const std::string& path, const platform::Bytes& file) {
        _steps[path] = images().decode(file, [this, path](std::optional<platform::Bitmap> bitmap) {
            // A file that can't be decoded is not written, so the next load asks the server again.
            if (bitmap) encode(path, *bitmap);
        });
    }

private:
    static constexpr int QUALITY = 80;

    static platform::ImageCodec& images() { return platform::current().images(); }

    void encode(const std::string& path, const platform::Bitmap& bitmap) {
        platform::Handle& step = _steps[path];
        // The callback copies `path`, because the reference points into the decode callback, whose
        // handle is replaced here.
        step = images().encodeJpeg(bitmap, QUALITY, [path](std::optional<platform::Bytes> jpeg) {
            if (jpeg) ContentCache::write(path, std::move(*jpeg));
        });
    }

    // The step in progress for each path. A later write of the same path replaces the earlier
    // handle.
    std::map<std::string, platform::Handle> _steps;
};

}  // namespace

platform::Handle BackgroundLoader::load(const std::string& name,
                                        std::function<void(std::shared_ptr<engine::Image>)> done) {
    // An empty texture becomes `nullopt`, which is what makes the cache turn to the server.
    const auto read = [path = "media/background/" + name + ".png"](const FileSource& source, auto loaded) {
        return loadPicture(
            source, path,
            [loaded](const engine::Texture& picture) { loaded(picture ? std::optional(picture) : std::nullopt); },
            {.reloadable = true, .opaque = true});
    };
    const auto handOver = [done = std::move(done)](const std::optional<engine::Texture>& picture) {
        if (!picture) popupManager().showInfo(Language::getText("backgroundFailed"));
        done(picture ? std::make_shared<engine::Image>(*picture) : nullptr);
    };
    const auto writeBack = [](const std::string& path, const platform::Bytes& file) {
        JpegWriter::getInstance().write(path, file);
    };
    return ContentCache::load<engine::Texture>(read, handOver, {}, writeBack);
}

}  // namespace game
