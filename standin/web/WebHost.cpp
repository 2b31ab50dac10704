#include "standin/web/WebHost.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Guard.h"
#include "platform/Url.h"
#include "standin/web/Files.h"
#include "standin/web/Replies.h"

namespace standin {
namespace {

constexpr std::string_view CONTENT = "/content/";
constexpr size_t KEPT_EVENTS = 1000;
constexpr const char* KEPT_FOR_GOOD = "public, max-age=31536000, immutable";

/// A file of the site. The page and its settings change in place, whatever their address: a page's own `v` is the
/// content's version. Any other file is kept for good at the address that the build gave it, and only there, so that
/// a stale or made-up version can't pin other bytes in a browser.
WebResponse siteFile(const std::string& folder, const WebRequest& request) {
    const std::string name = request.path.substr(1) + (request.path.ends_with('/') ? "index.html" : "");
    WebResponse response = serveFile(folder, name);
    const std::string normal = std::filesystem::path(name).lexically_normal().string();
    if (response.status == 200 && normal != "index.html" && normal != "settings.json" &&
        request.field("v") == siteVersionOf(response.body)) {
        response.cacheControl = KEPT_FOR_GOOD;
    }
    return response;
}

/// A file of the content tree, which the client asks for with the page's version when it may be kept for good.
WebResponse contentFile(const std::string& folder, const WebRequest& request) {
    WebResponse response = serveFile(folder, request.path.substr(CONTENT.size()));
    if (response.status == 200 && !request.field("v").empty()) response.cacheControl = KEPT_FOR_GOOD;
    return response;
}

/// Whether a list of validators, as If-None-Match gives it, holds `etag`; weak ones compare by their opaque part.
bool holds(std::string_view list, std::string_view etag) {
    const auto opaque = [](std::string_view tag) {
        tag.remove_prefix(std::min(tag.find_first_not_of(" \t"), tag.size()));
        tag.remove_suffix(tag.size() - std::min(tag.find_last_not_of(" \t") + 1, tag.size()));
        if (tag.starts_with("W/")) tag.remove_prefix(2);
        return tag;
    };
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string_view tag = opaque(list.substr(start, end - start));
        if (tag == "*" || tag == opaque(etag)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

WebRequest::WebRequest(std::string_view target, platform::Fields form) : fields(std::move(form)) {
    if (!target.starts_with('/')) {
        const size_t scheme = target.find("://");
        const size_t end = scheme == std::string_view::npos ? 0 : target.find_first_of("/?", scheme + 3);
        target.remove_prefix(std::min(end, target.size()));
    }
    const size_t query = target.find('?');
    path = platform::url::decode(target.substr(0, query));
    if (path.empty()) path = "/";
    if (query != std::string_view::npos) {
        for (auto& field : platform::url::decodeForm(target.substr(query + 1))) fields.push_back(std::move(field));
    }
}

std::string WebRequest::field(std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return {};
}

WebHost::WebHost(const Options& options) : _options(options) {
    route("/", [folder = options.siteFolder](const WebRequest& request) { return siteFile(folder, request); });
    // The site is built for the stand-in's usual address; its settings name the one that it has.
    route("/settings.json", [this](const WebRequest&) {
        return serveFile(_options.siteFolder, "settings.json", [this](std::string settings) {
            const std::string host = _options.webAddress.substr(_options.webAddress.find("://") + 3);
            for (size_t at = 0; (at = settings.find(BUILT_WEB_HOST, at)) != std::string::npos; at += host.size()) {
                settings.replace(at, BUILT_WEB_HOST.size(), host);
            }
            return settings;
        });
    });
    route(std::string(CONTENT),
          [folder = options.contentFolder](const WebRequest& request) { return contentFile(folder, request); });
    route("/app/image.php", [this](const WebRequest& request) { return proxyImage(request); });
    route("/events", [this](const WebRequest& request) { return logEvent(request); });
    route("/advert/getAd.php", [this](const WebRequest& request) { return offerAdvert(request); });
    route("/advert/insight.php", [this](const WebRequest& request) { return logEvent(request); });
    route("/sites/", sitePage);
}

void WebHost::route(std::string path, Handler handler) {
    _routes[std::move(path)] = std::move(handler);
}

WebResponse WebHost::handle(const WebRequest& request) const {
    // A route sorts after every route that is a prefix of it.
    for (auto route = _routes.rbegin(); route != _routes.rend(); ++route) {
        const std::string& path = route->first;
        if (path.ends_with('/') ? request.path.starts_with(path) : request.path == path) {
            WebResponse response{.status = 500};
            platform::guarded([&] { response = route->second(request); });
            if (response.status == 200 && !response.etag.empty() && holds(request.ifNoneMatch, response.etag)) {
                response.status = 304;
                response.body.clear();
            }
            return response;
        }
    }
    return {.status = 404};
}

platform::HttpResponse WebHost::handle(const platform::HttpRequest& request) const {
    platform::Fields form = request.form;
    if (request.upload) form.emplace_back(request.upload->field, request.upload->data);
    WebResponse response = handle(WebRequest(request.url, std::move(form)));
    return {response.status, std::move(response.body)};
}

WebResponse WebHost::proxyImage(const WebRequest& request) const {
    if (request.field("userId") != setting("imageProxyUserId") ||
        request.field("pass") != setting("imageProxyPassword")) {
        return {.status = 403};
    }
    if (request.field("method") != "getImage") return {.status = 400};
    return ownPicture(request.field("url"));
}

WebResponse WebHost::ownPicture(const std::string& address) const {
    const WebRequest picture(address);
    if (!address.starts_with(_options.webAddress + '/') || !picture.path.starts_with(CONTENT)) return {.status = 404};
    return handle(picture);
}

WebResponse WebHost::offerAdvert(const WebRequest& request) const {
    if (request.field("gameType") != setting("bundleId")) return {.status = 400};
    return jsonReply({{"showAdvert", _options.advert},
                      {"hasAdvert", _options.advert},
                      {"id", 1},
                      {"image_url", _options.webAddress + "/content/pictures/advert.webp"},
                      {"click_url", _options.webAddress + "/sites/advertiser/"}});
}

WebResponse WebHost::logEvent(const WebRequest& request) {
    if (_events.size() == KEPT_EVENTS) _events.pop_front();
    _events.push_back(request.fields);
    return {};
}

}  // namespace standin
