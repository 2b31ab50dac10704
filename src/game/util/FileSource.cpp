/*
 * Fetches files by path through interchangeable sources, and builds pictures and atlases from
 * them. A source yields bytes or nothing; `readAndDecode` passes them to a decoder, and
 * `loadAtlas` joins a picture with its region list. Work of several steps keeps its state in a
 * shared object owned by the returned handle, so callbacks may point into that state without
 * owning it.
 */
#include "game/util/FileSource.h"

#include <memory>
#include <utility>

#include "game/app/Config.h"
#include "game/app/Language.h"
#include "game/app/Singleton.h"
#include "game/popup/PopupManager.h"
#include "platform/Http.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"

namespace game {
namespace {

/// An atlas's two files on their way.
class AtlasLoad {
public:
    using Callback = std::function<void(std::optional<engine::TextureAtlas>)>;

    // Both callbacks capture `this`, so the object must stay at its address while a request runs;
    // `loadAtlas` keeps it behind a shared pointer for that.
    AtlasLoad(const FileSource& source, const std::string& picturePath, const std::string& listPath, Callback done,
              const engine::DecodeOptions& options)
        : _done(std::move(done)) {
        _listRequest = source(listPath, [this](std::optional<platform::Bytes> file) {
            _list = std::move(file);
            arrived(_list.has_value());
        });
        _pictureRequest = loadPicture(
            source, picturePath,
            [this](const engine::Texture& picture) {
                _picture = picture;
                arrived(static_cast<bool>(picture));
            },
            options);
    }

private:
    // Both files report here, in either order. The first sound one only waits, the second one
    // starts the parsing, and a missing or broken one ends the load at once with nothing.
    void arrived(bool sound) {
        if (sound && !(_list && _picture)) return;
        auto atlas = sound ? engine::TextureAtlas::parse(_picture, *_list) : std::nullopt;
        // Taken into a local because the callback may drop the handle and so destroy this object;
        // no member is touched after the call.
        const Callback done = std::move(_done);
        // When one file has failed, the other may still be on its way; dropping both requests
        // keeps `done` from running twice.
        _listRequest.reset();
        _pictureRequest.reset();
        done(std::move(atlas));
    }

    Callback _done;
    std::optional<platform::Bytes> _list;
    engine::Texture _picture;
    platform::Handle _listRequest;
    platform::Handle _pictureRequest;
};

/// Once a run: the content host answers the page, but without the header that lets it read the answers. The game is
/// not to be played without its pictures, so the page says so over it, as it does when the game can't start; the
/// page's console already says what the host must mend.
struct Refusal : Singleton<Refusal> {
    bool told = false;
};

void tellOfUnreadableContent() {
    // The flag is set before anything is shown, so many refused files still give one message.
    if (std::exchange(Refusal::getInstance().told, true)) return;
    const std::string text = Language::getText("contentRefused");
    platform::PageBridge* page = platform::current().page();
    // The popup steps in where there is no page, or where the page doesn't take the call.
    if (!page || !page->call("showFailure", {text})) popupManager().showInfo(text);
}

// A read and the decoding that follows it. Destroying the object drops whichever is under way.
struct TwoSteps {
    platform::Handle request;
    platform::Handle decoding;
};

/// GET of an address; `unreadable`, when given, runs first for an answer that the page may not read.
platform::Handle get(const std::string& url, platform::ReadCallback done, void (*unreadable)()) {
    return platform::current().http().send({.url = url}, [done = std::move(done), unreadable](auto response) {
        if (unreadable && response.status == platform::HttpResponse::UNREADABLE) unreadable();
        // An answer with a failing status counts as no file, even if it has a body.
        done(response.ok() ? std::optional(std::move(response.body)) : std::nullopt);
    });
}

}  // namespace

platform::Handle download(const std::string& url, platform::ReadCallback done) {
    return get(url, std::move(done), nullptr);
}

// The parts are joined as they are: path `a.png` with query `?v=2` ends the address in
// `a.png?v=2`, so the question mark must come with the query.
FileSource contentServer(std::string query) {
    return [query = std::move(query)](const std::string& path, platform::ReadCallback done) {
        return get(Config::CONTENT_SERVER_ADDRESS + path + query, std::move(done), tellOfUnreadableContent);
    };
}

// No separator is added: folder `img` and path `a.png` would read `imga.png`, so the folder must
// end in its own slash.
FileSource bundle(std::string folder) {
    return [folder = std::move(folder)](const std::string& path, platform::ReadCallback done) {
        return platform::current().bundle().read(folder + path, std::move(done));
    };
}

platform::Handle readAndDecode(const FileSource& source, const std::string& path,
                               std::function<platform::Handle(platform::Bytes)> decode) {
    auto steps = std::make_shared<TwoSteps>();
    // Captures a plain reference, since a shared pointer inside a request that `steps` itself
    // holds would form a cycle and outlive the dropped handle.
    steps->request = source(path, [&self = *steps, decode = std::move(decode)](std::optional<platform::Bytes> file) {
        self.decoding = decode(std::move(file).value_or(""));
    });
    return owning(std::move(steps));
}

platform::Handle loadPicture(const FileSource& source, const std::string& path,
                             std::function<void(engine::Texture)> done, engine::DecodeOptions options) {
    return readAndDecode(source, path, [done = std::move(done), options](platform::Bytes file) {
        return engine::Texture::decode(std::move(file), done, options);
    });
}

platform::Handle loadAtlas(const FileSource& source, const std::string& picturePath, const std::string& listPath,
                           std::function<void(std::optional<engine::TextureAtlas>)> done,
                           engine::DecodeOptions options) {
    return owning(std::make_shared<AtlasLoad>(source, picturePath, listPath, std::move(done), options));
}

// The handle's function gives up its share of the work, which dies then unless someone else holds
// one. `SharedContent` builds on this: its weak pointer to a waiter expires with the handle.
platform::Handle owning(std::shared_ptr<void> work) {
    return platform::Handle([work = std::move(work)]() mutable { work.reset(); });
}

}  // namespace game
