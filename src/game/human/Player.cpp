/*
 * Keeps one player's record and derives the shown name and picture from the first one. Later
 * records replace the figures but leave those derived strings alone.
 */
#include "game/human/Player.h"

#include "game/app/Config.h"
#include "game/human/Players.h"

namespace game {
namespace {

std::string pictureAddress(const PlayerRecord& record) {
    if (record.userType == GUEST_USER) return {};
    // Without the test for an empty image, a missing picture would turn into a non-empty
    // "?width=..." address.
    if (record.userType != FB_USER || record.image.empty()) return record.image;
    const std::string side = std::to_string(static_cast<int>(70 * Config::SCALE));
    return record.image + "?width=" + side + "&height=" + side;
}

}  // namespace

// _shortName is cut from _name, so _name must stay declared before it.
Player::Player(const PlayerRecord& record)
    : _record(record),
      _name(record.userType == GUEST_USER ? guestName(record.pid) : decodedRecordName(record.name)),
      _shortName(game::shortName(_name)),
      _url(pictureAddress(record)) {}

void Player::update(const PlayerRecord& record) {
    PlayerRecord next = record;
    next.pid = _record.pid;
    next.fbid = std::move(_record.fbid);
    next.userType = _record.userType;
    _record = std::move(next);
}

int Player::gamesRatio() const {
    return winRatio(gamesWon(), gamesPlayed());
}

int Player::itemInUse(std::string_view category, int fallback) const {
    for (const InventoryEntry& entry : inventory()) {
        if (entry.used && entry.category == category) return entry.itemId;
    }
    return fallback;
}

}  // namespace game
