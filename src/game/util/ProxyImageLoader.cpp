/*
 * Loads one player's picture for one slot, taking turns with the other loaders. `refresh` only
 * queues the loader; the helper calls `load`, which answers from the kept pictures or starts a
 * request, and either way ends in `finish`. `cancel` and `abandon` cut this short without a
 * callback.
 */
#include "game/util/ProxyImageLoader.h"

#include "game/util/FileSource.h"
#include "game/util/ProxyImageHelper.h"
#include "game/util/client/Packet.h"
#include "platform/Platform.h"
#include "platform/Url.h"

namespace game {
namespace {

// The addresses come from other players, and each load holds up all the others.
constexpr platform::Milliseconds TIME_LIMIT = 8'000;
constexpr size_t SIZE_LIMIT = 4 << 20;
/// Texels; no picture is shown larger.
constexpr int LONGEST_SIDE = 400;

platform::Handle fetch(platform::HttpRequest request, bool anyStatus, platform::ReadCallback done) {
    request.timeLimit = TIME_LIMIT;
    request.sizeLimit = SIZE_LIMIT;
    return platform::current().http().send(std::move(request), [anyStatus, done](platform::HttpResponse response) {
        // With `anyStatus` the body of a failing answer goes on too, and the decoder settles
        // whether it is a picture.
        done(anyStatus || response.ok() ? std::optional(std::move(response.body)) : std::nullopt);
    });
}

platform::Handle fetchDirectly(const std::string& url, platform::ReadCallback done) {
    return fetch({.url = url}, false, std::move(done));
}

/// The proxy's reply is judged by its content alone.
platform::Handle fetchThroughProxy(const std::string& url, platform::ReadCallback done) {
    return fetch(Packet::request("getImage", {{"url", url}}), true, std::move(done));
}

// Chooses the way by the owner's network. Other types get an empty source, which `load` turns into
// an empty picture without a request.
FileSource sourceFor(UserType userType) {
    switch (userType) {
        case FB_USER:
        case VANT_USER: return fetchDirectly;
        case VK_USER:
        case OD_USER:
        case MY_USER: return fetchThroughProxy;
        default: return nullptr;
    }
}

}  // namespace

void ProxyImageLoader::refresh(UserType userType, std::string url, Callback done, bool priority) {
    // Comes first so that this loader never stands in the queue twice.
    cancel();
    _userType = userType;
    _url = std::move(url);
    _done = std::move(done);
    // Set before `enqueue`, which may run the load to its end, and so clear the flag, before it
    // returns.
    _pending = true;
    ProxyImageHelper::getInstance().enqueue(*this, priority);
}

void ProxyImageLoader::cancel() {
    // The destructor comes here as well; an idle loader leaves the helper alone.
    if (!isPending()) return;
    // The load is dropped before `dequeue`, since that may start the next one straight away.
    abandon();
    ProxyImageHelper::getInstance().dequeue(*this);
}

void ProxyImageLoader::abandon() {
    _request.reset();
    _done = nullptr;
    _pending = false;
}

void ProxyImageLoader::load() {
    const FileSource source = sourceFor(_userType);
    if (!source || !platform::url::isWebAddress(_url)) return finish({});
    // The type belongs in the key because it chooses the source: one address may give different
    // pictures directly and through the proxy.
    std::string key = std::to_string(static_cast<int>(_userType)) + ' ' + _url;
    ProxyImageHelper& helper = ProxyImageHelper::getInstance();
    if (const std::optional<engine::Texture> picture = helper.kept(key)) return finish(*picture);
    _request = loadPicture(source, _url,
                           [this, key = std::move(key)](const engine::Texture& picture) {
                               // Kept before `finish`, whose callback may destroy this loader.
                               ProxyImageHelper::getInstance().keep(key, picture);
                               finish(picture);
                           },
                           {.maxSide = LONGEST_SIDE});
}

void ProxyImageLoader::finish(const engine::Texture& picture) {
    // The members are cleared before the report, so the callback may call `refresh` on this loader
    // or destroy it. The locals keep the callback and the finished request alive until the report
    // is over.
    const Callback done = std::exchange(_done, nullptr);
    const platform::Handle finished = std::move(_request);
    _pending = false;
    ProxyImageHelper::getInstance().release([&] {
        if (done) done(picture);
    });
}

}  // namespace game
