/*
 * Turns the settings text into a filled `DeploymentSettings` or throws at the first fault. `parse`
 * gives the JSON object to a local reader, which starts with a list of the object's keys; typed
 * reads pass through `take`, which strikes the name off that list, and then check the value. The
 * sequence of reads is therefore also the schema: a key that nothing has read by the time `finish`
 * runs is refused. A new field needs its read here before that last call.
 */
#include "game/app/DeploymentSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Json.h"
#include "platform/Url.h"

namespace game {
namespace {

/// Takes the fields of the settings object one by one, so that those left over can be reported as unknown.
class Reader {
public:
    // The reader borrows the object, so the parsed JSON has to outlive it.
    explicit Reader(const engine::Json& object) : _object(object), _unread(object.keys()) {}

    // The key must be there, but an empty text passes, so a setting that isn't used is written as
    // "" and not left out.
    std::string text(const std::string& name) {
        const engine::Json& value = take(name);
        if (!value.isString()) fail(name, "must be a text");
        return value.asText();
    }

    std::string address(const std::string& name) {
        std::string value = text(name);
        if (!platform::url::isWebAddress(value)) fail(name, "must be an http or https address");
        return value;
    }

    /// An address to which paths are appended.
    std::string folder(const std::string& name) {
        // An address ending in `/x` becomes one ending in `/x/`; one that has the slash already is
        // kept, so paths can be appended directly.
        const std::string value = address(name);
        return value.ends_with('/') ? value : value + '/';
    }

    /// A folder to which a secret is sent: plain http will do for this machine alone.
    std::string secureFolder(const std::string& name) {
        std::string value = folder(name);
        // The colon belongs to the prefixes: without it, longer host names that merely begin with
        // `localhost` would match too. It also means that a local http address without a port is
        // refused.
        const bool isLocal = value.starts_with("http://127.0.0.1:") || value.starts_with("http://localhost:");
        if (!isLocal && !value.starts_with("https://")) fail(name, "must be an https address");
        return value;
    }

    // Only an empty text selects the fallback; a missing key still fails. Otherwise the name is
    // taken twice, which works because striking it off a second time changes nothing.
    std::string folderOr(const std::string& name, const std::string& fallback) {
        return text(name).empty() ? fallback : folder(name);
    }

    std::vector<std::string> hosts(const std::string& name) {
        const engine::Json& list = take(name);
        if (!list.isArray() || list.size() == 0) fail(name, "must list at least one host");
        std::vector<std::string> result;
        for (const engine::Json& host : list.items()) {
            if (!host.isString() || host.asText().empty()) fail(name, "must hold host names");
            result.push_back(host.asText());
        }
        return result;
    }

    int port(const std::string& name) {
        // The range is checked before the narrowing cast: 0 and 65536 are refused, 1 and 65535
        // pass.
        const auto value = take(name).asInteger();
        if (value < 1 || value > 65535) fail(name, "must be a port from 1 to 65535");
        return static_cast<int>(value);
    }

    void finish() const {
        if (!_unread.empty()) fail(_unread.front(), "is not a known setting");
    }

private:
    // For a `gamePort` of 0 the line reads: settings: "gamePort" must be a port from 1 to 65535.
    // The value is left out because some fields hold passwords and keys.
    [[noreturn]] static void fail(const std::string& name, const char* problem) {
        throw std::runtime_error("settings: \"" + name + "\" " + problem);
    }

    // Returns a reference into the borrowed object. The presence test comes first so that an
    // absent key gets its own message, not one about its type.
    const engine::Json& take(const std::string& name) {
        if (!_object.has(name)) fail(name, "is missing");
        std::erase(_unread, name);
        return _object[name];
    }

    const engine::Json& _object;
    std::vector<std::string> _unread;
};

}  // namespace

DeploymentSettings DeploymentSettings::parse(std::string_view json) {
    const auto object = engine::Json::parse(json);
    if (!object || !object->isObject()) throw std::runtime_error("settings: not a JSON object");

    Reader read(*object);
    DeploymentSettings settings;
    settings.gameServers = read.hosts("gameServers");
    settings.gamePort = read.port("gamePort");
    settings.gameWebSocket = read.text("gameWebSocket");

    settings.contentHost = read.folder("contentHost");
    settings.partnerContentHost = read.folder("partnerContentHost");
    settings.applicationServer = read.address("applicationServer");
    settings.imageProxyUserId = read.text("imageProxyUserId");
    settings.imageProxyPassword = read.text("imageProxyPassword");

    settings.eventLog = read.address("eventLog");
    settings.eventGameId = read.text("eventGameId");
    settings.eventGameKey = read.text("eventGameKey");
    settings.russianEventGameId = read.text("russianEventGameId");
    settings.russianEventGameKey = read.text("russianEventGameKey");

    settings.facebookSite = read.folder("facebookSite");
    settings.vkSite = read.folder("vkSite");
    settings.okSite = read.folder("okSite");
    settings.facebookCommunity = read.address("facebookCommunity");
    settings.vkCommunity = read.address("vkCommunity");
    settings.okCommunity = read.address("okCommunity");
    settings.appStorePage = read.address("appStorePage");
    settings.googlePlayPage = read.address("googlePlayPage");

    settings.facebookAppId = read.text("facebookAppId");
    settings.iosAnalyticsId = read.text("iosAnalyticsId");
    settings.androidAnalyticsId = read.text("androidAnalyticsId");
    settings.iosFlurryKey = read.text("iosFlurryKey");
    settings.androidFlurryKey = read.text("androidFlurryKey");

    settings.facebookGraph = read.secureFolder("facebookGraph");
    // Has to follow the read of `facebookGraph`, whose checked value, final slash included, is the
    // fallback.
    settings.facebookPictures = read.folderOr("facebookPictures", settings.facebookGraph);
    settings.facebookCanvasPage = read.address("facebookCanvasPage");
    settings.vkApi = read.address("vkApi");
    settings.vkUploadRelay = read.folder("vkUploadRelay");
    settings.vkCallTemplate = read.text("vkCallTemplate");
    settings.mailruApi = read.address("mailruApi");
    settings.mailruPrivateKey = read.text("mailruPrivateKey");
    settings.mailruPostTitle = read.text("mailruPostTitle");
    settings.pageElementId = read.text("pageElementId");

    settings.advertServer = read.folder("advertServer");
    settings.bundleId = read.text("bundleId");
    settings.iosInterstitialUnit = read.text("iosInterstitialUnit");
    settings.androidInterstitialUnit = read.text("androidInterstitialUnit");
    settings.appStoreId = read.text("appStoreId");
    settings.androidPackageId = read.text("androidPackageId");
    read.finish();
    return settings;
}

}  // namespace game
