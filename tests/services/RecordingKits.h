/*
 * Stands in for five vendors' kits at once and writes down the orders they get, so that a test can
 * compare them as text. After install, the game reaches it through the service interfaces, and
 * each order passes through note, which adds one line to a shared list. Tests read that list with
 * take and set the public flags to shape what the kit reports back.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/DeviceServices.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/FacebookDialogs.h"
#include "platform/services/GameCenter.h"
#include "platform/services/PushService.h"
#include "platform/services/RatingService.h"

namespace support {

/// The vendors' kits, each of which notes what it is told as one line.
class RecordingKits : public platform::AdNetwork,
                      public platform::FacebookDialogs,
                      public platform::GameCenter,
                      public platform::PushService,
                      public platform::RatingService {
public:
    void install(platform::DeviceServices& services) {
        // Only the address is stored, so this object must outlive its use through the services.
        services.adNetwork = this;
        services.facebookDialogs = this;
        services.gameCenter = this;
        services.push = this;
        services.rating = this;
    }

    /// The lines that begin so, since the last time that they were taken.
    std::vector<std::string> take(std::string_view kit) {
        std::vector<std::string> taken;
        // Empties the list, then puts back the lines of other kits in their old order. The prefix
        // can be narrower than a kit: "ads show" leaves "ads cache" in place.
        for (std::string& line : std::exchange(_lines, {})) (line.starts_with(kit) ? taken : _lines).push_back(line);
        return taken;
    }

    // Changed by tests alone: an order to cache does not make an interstitial ready.
    bool interstitialReady = false;
    // Answers for both isSignedIn and isAuthenticated, so the two cannot differ.
    bool signedIn = true;
    bool broken = false;  ///< Every order throws, once it has been noted.

private:
    // The overrides are private, so tests cannot give orders themselves and the lines come from
    // calls through the interfaces.
    void setInterstitialUnit(const std::string& unitId) override { note("ads unit " + unitId); }
    bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override { note("ads show"); }
    void cacheInterstitial() override { note("ads cache"); }

    bool isSignedIn() const override { return signedIn; }
    void openRequestDialog(const std::string& message, const std::string& title, const std::string& ids) override {
        note("facebook request " + message + '|' + title + '|' + ids);
    }
    void openFeedDialog(const platform::FeedPost& post) override {
        // The picture comes last, so a test can recognise a post by the end of its line.
        note("facebook feed " + post.name + '|' + post.caption + '|' + post.title + '|' + post.description + '|' +
             post.link + '|' + post.picture);
    }

    void init() override { note("scores init"); }
    void authenticate() override { note("scores authenticate"); }
    bool isAuthenticated() const override { return signedIn; }
    void reportScore(int score, std::string_view board) override {
        note("scores " + std::to_string(score) + " to " + std::string(board));
    }

    void deviceReady() override { note("push ready"); }
    void registerForPush() override { note("push register"); }
    void clearLocalNotifications() override { note("push clear"); }
    void scheduleLocalNotification(int seconds, const std::string& payload) override {
        note("push in " + std::to_string(seconds) + ' ' + payload);
    }

    void setUp(const platform::RatingPrompt& prompt) override {
        note("rating " + std::to_string(prompt.eventsUntilPrompt) + '|' + prompt.title + '|' +
             std::to_string(prompt.timeBeforeReminding) + '|' + prompt.message + '|' + prompt.storeId);
    }
    void applicationLaunched() override { note("rating launched"); }
    void significantEvent() override { note("rating event"); }

    void note(std::string line) {
        // The line is added before the throw, so a test with broken kits can still see what was
        // tried. Questions such as isSignedIn do not pass through here and never throw.
        _lines.push_back(std::move(line));
        if (broken) throw std::runtime_error("the kit is broken");
    }

    std::vector<std::string> _lines;
};

}  // namespace support
