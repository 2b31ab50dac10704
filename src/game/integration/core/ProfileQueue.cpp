#include "game/integration/core/ProfileQueue.h"

#include <algorithm>

#include "engine/Timers.h"
#include "game/helper/Quietly.h"

namespace game {

void ProfileQueue::load(std::string_view uids, Callback callback) {
    if (uids.empty()) return;
    Uids ids = splitIds(uids);
    ids.resize(std::min(ids.size(), MAX_IDS_PER_REQUEST));

    RequestStruct request{.callback = std::move(callback)};
    for (std::string& id : ids) {
        if (id.empty() || id == "0") continue;
        if (const auto known = _cache.find(id); known == _cache.end()) {
            request.NewUids.push_back(std::move(id));
        } else if (known->second) {
            request.vInfo.push_back(*known->second);
        }
    }
    if (request.NewUids.empty()) return answer(request);
    _requests.push_back(std::move(request));
    if (_idle) sendHead();
}

void ProfileQueue::cancel(const Callback& callback) {
    if (_requests.empty()) return;
    const auto isTheirs = [&](const RequestStruct& request) { return request.callback == callback; };
    _requests.front().isCanceled |= isTheirs(_requests.front());
    _requests.erase(std::remove_if(_requests.begin() + 1, _requests.end(), isTheirs), _requests.end());
}

void ProfileQueue::sendHead() {
    _idle = false;
    const unsigned turn = _turn;
    const auto giveUp = [this, turn] { complete(turn, nullptr); };
    _timer = engine::after(PATIENCE, giveUp);
    platform::Handle request = _adapter.GetProfiles(
        joinIds(_requests.front().NewUids), [this, turn](const Profiles& loaded) { complete(turn, &loaded); }, giveUp);
    // An answer that came at once has ended this turn already, and may have sent the next request, whose handle
    // is the one to keep.
    if (turn == _turn) _request = std::move(request);
}

void ProfileQueue::complete(unsigned turn, const Profiles* loaded) {
    if (turn != _turn) return;
    ++_turn;
    const platform::Handle patience = std::move(_timer);
    // A request given up goes no further at the network.
    const platform::Handle request = std::move(_request);
    RequestStruct head = std::move(_requests.front());
    _requests.pop_front();
    if (loaded) {
        for (const SocialProfileVO& profile : *loaded) _cache[profile.Uid] = profile;
        if (!head.isCanceled) answer(head);
    }

    if (_requests.empty()) {
        _idle = true;
    } else if (_spacing > 0) {
        _timer = engine::after(_spacing, [this] { sendHead(); });
    } else {
        sendHead();
    }
}

void ProfileQueue::answer(RequestStruct& request) {
    for (const std::string& id : request.NewUids) {
        // Looking an id up marks it as missing when the network has left it out.
        if (const auto& profile = _cache[id]) request.vInfo.push_back(*profile);
    }
    quietly([&] { (*request.callback)(request.vInfo); });
}

}  // namespace game
