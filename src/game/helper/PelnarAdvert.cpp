/*
 * Asks the advert server for a decision, loads the advert's picture if one is offered, and shows
 * it on later returns. The result callback gets false when the ad network may step in, and true
 * otherwise. Views and clicks are queued and reported one at a time, and a click's link opens only
 * after its report has ended.
 */
#include "game/helper/PelnarAdvert.h"

#include "engine/Json.h"
#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Game.h"
#include "game/display/AdvertOverlay.h"
#include "game/util/Browser.h"
#include "game/util/FileSource.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Url.h"
#include "platform/Window.h"

namespace game {
namespace {

/// The service's own code, the same in every edition.
constexpr const char* PLATFORM_CODE = "5";

platform::Handle post(const char* script, platform::Fields form, std::function<void(platform::HttpResponse)> done) {
    return platform::current().http().send({.url = Config::settings().advertServer + "advert/" + script,
                                            .method = platform::HttpRequest::Method::POST,
                                            .form = std::move(form),
                                            .sizeLimit = engine::Json::MAX_BYTES},
                                           std::move(done));
}

}  // namespace

void PelnarAdvert::showAdvert() {
    if (_decision == Decision::NONE_YET) return getAdvert();
    if (_decision == Decision::OWN_ADVERT) {
        root().addAd(_container);
        insight(VIEW);
    }
    // True both for an own advert just shown and for a decision that no adverts are wanted.
    _result(_decision != Decision::NETWORK_ONLY);
}

void PelnarAdvert::hideAdvert() {
    root().removeAd();
    _clicked = false;
}

void PelnarAdvert::getAdvert() {
    _request = post("getAd.php", {{"platform", PLATFORM_CODE}, {"gameType", Config::settings().bundleId}},
                    [this](const platform::HttpResponse& response) { onReply(response); });
}

void PelnarAdvert::onReply(const platform::HttpResponse& response) {
    const engine::Json reply = engine::Json::parse(response.body).value_or(engine::Json());
    // Failures call the result directly instead of decide, so the decision stays at NONE_YET and
    // the next return asks the server again.
    if (!response.ok() || !reply.isObject()) return _result(false);
    if (!reply["showAdvert"].asBoolean()) return decide(Decision::NO_ADVERTS);
    if (!reply["hasAdvert"].asBoolean()) return decide(Decision::NETWORK_ONLY);

    _adId = reply["id"].asInteger();
    _clickUrl = reply["click_url"].asText();
    const std::string& imageUrl = reply["image_url"].asText();
    if (!platform::url::isWebAddress(_clickUrl) || !platform::url::isWebAddress(imageUrl)) return _result(false);
    _request = loadPicture(download, imageUrl, [this](const engine::Texture& picture) { onPicture(picture); });
}

void PelnarAdvert::onPicture(const engine::Texture& picture) {
    if (!picture) return _result(false);
    _container = std::make_shared<AdvertOverlay>(
        picture, AdvertOverlay::Actions{.click = [this] { insight(CLICK); }, .close = [this] { hideAdvert(); }});
    // Decided only once the overlay exists, because showAdvert adds the container whenever the
    // decision is OWN_ADVERT. The current return hears true although nothing is shown yet.
    decide(Decision::OWN_ADVERT);
}

void PelnarAdvert::decide(Decision decision) {
    _decision = decision;
    _result(decision != Decision::NETWORK_ONLY);
}

void PelnarAdvert::insight(Insight type) {
    _insights.push_back(type);
    processInsights();
}

void PelnarAdvert::processInsights() {
    // Set when the click's report was sent, so this normally runs from that report's callback.
    // Hiding the advert in the meantime clears the flag, and the link stays closed.
    if (_clicked) {
        openInBrowser(_clickUrl);
        hideAdvert();
    }
    // Only one report is in flight at a time. A click made during a view's report waits in the
    // queue until that report's callback calls this method again.
    if (_report || _insights.empty()) return;

    const Insight type = _insights.back();
    _insights.pop_back();
    _clicked = type == CLICK;
    const platform::PixelSize screen = platform::current().window().screenSize();
    platform::Fields form{{"adId", std::to_string(_adId)},
                          {"deviceId", platform::current().device().facts().deviceId},
                          {"type", std::to_string(type)},
                          {"resX", std::to_string(screen.width)},
                          {"resY", std::to_string(screen.height)}};
    _report = post("insight.php", std::move(form), [this](const platform::HttpResponse&) {
        // Moving the handle out empties _report, without which the call below would return at once
        // as busy. The local keeps the finished request's handle until the callback ends.
        const platform::Handle ended = std::move(_report);
        processInsights();
    });
}

}  // namespace game
