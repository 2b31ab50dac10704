#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace game {

/// The client of the own advertising service. The service decides once a run, at the first return from a table,
/// so an advert that it offers is seen from the second return on.
class PelnarAdvert {
public:
    /// `result` hears, at once or later, whether a return has been dealt with; if not, the ad network may step in.
    explicit PelnarAdvert(std::function<void(bool)> result) : _result(std::move(result)) {}

    void showAdvert();
    /// The advert stays ready for the next return; the link of a click that is still being reported is not opened.
    void hideAdvert();

private:
    enum class Decision { NONE_YET, OWN_ADVERT, NETWORK_ONLY, NO_ADVERTS };
    enum Insight { VIEW = 1, CLICK = 2 };

    void getAdvert();
    void onReply(const platform::HttpResponse& response);
    void onPicture(const engine::Texture& picture);
    void decide(Decision decision);
    void insight(Insight type);
    void processInsights();

    std::function<void(bool)> _result;
    Decision _decision = Decision::NONE_YET;
    std::int64_t _adId = 0;
    std::string _clickUrl;
    std::shared_ptr<engine::Node> _container;
    platform::Handle _request;  ///< For the decision, and then for its picture.

    std::vector<Insight> _insights;  ///< Waiting; the newest goes first.
    platform::Handle _report;        ///< Empty unless one is in flight.
    bool _clicked = false;           ///< A click has been reported, and its link is still to be opened.
};

}  // namespace game
