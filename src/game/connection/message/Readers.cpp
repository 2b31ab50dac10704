/*
 * Builds player values from payload maps in layers: portrait, card, player without experience,
 * player, ranked player and record, where each reader calls the one below and adds its own keys.
 * Friend rows branch off below the experience, while tables and game calls are assembled
 * separately. The readers keep no state between calls.
 */
#include "game/connection/message/Readers.h"

namespace game::message {
namespace {

PlayerSummary readPortrait(const net::TypedMap& map) {
    return {.name = map.getString("name"),
            .image = map.getString("image"),
            .userType = static_cast<UserType>(map.getInteger("userType"))};
}

/// The friend list is the one list that tells no experience.
PlayerSummary readPlayerWithoutXp(const net::TypedMap& map) {
    PlayerSummary player = readCard(map);
    player.fbid = map.getString("fbid");
    player.money = map.getInteger("money");
    player.level = map.getInteger("level");
    player.gamesPlayed = map.getInteger("gamesPlayed");
    player.gamesWon = map.getInteger("gamesWon");
    return player;
}

TournamentStanding readStanding(const net::TypedMap& map) {
    return {map.getInteger("tour1"), map.getInteger("tour2"), map.getInteger("tour3"), map.getInteger("tourCount")};
}

// Just the number 1 means used; any other value reads as unused.
InventoryEntry readInventoryEntry(const net::TypedMap& map) {
    return {map.getInteger("id"), map.getInteger("used") == 1, map.getString("cat")};
}

// The keys end in the seat's number: for "2" they are "name2", "id2", "userType2", "level2" and
// "image2".
TableRow::Seat readTableSeat(const net::TypedMap& map, const std::string& number) {
    return {.name = map.getString("name" + number),
            .socialId = map.getString("id" + number),
            .userType = static_cast<UserType>(map.getInteger("userType" + number)),
            .level = map.getInteger("level" + number),
            .image = map.getString("image" + number)};
}

}  // namespace

// Both ends are allowed: with the 1 and 6 of `readDie`, 6 is returned and 7 throws.
int readBetween(const net::TypedMap& map, std::string_view key, int min, int max) {
    const int value = map.getInteger(key);
    if (value < min || value > max) throw net::PayloadError("out of range: " + std::string(key));
    return value;
}

std::pair<int, int> readPair(const net::TypedMap& map, std::string_view key) {
    const std::vector<int>& values = map.getIntegerArray(key);
    // Has to come before the indexing, which does no check of its own. Values after the second are
    // ignored.
    if (values.size() < 2) throw net::PayloadError("not a pair: " + std::string(key));
    return {values[0], values[1]};
}

PlayerSummary readCard(const net::TypedMap& map) {
    PlayerSummary player = readPortrait(map);
    player.pid = map.getInteger("pid");
    return player;
}

PlayerSummary readPlayer(const net::TypedMap& map) {
    PlayerSummary player = readPlayerWithoutXp(map);
    player.xp = map.getInteger("xp");
    return player;
}

PlayerSummary readRanked(const net::TypedMap& map) {
    PlayerSummary player = readPlayer(map);
    player.standing = readStanding(map);
    return player;
}

// Leaves the achievements to the caller, because they come in two shapes: plain ids in `Opponent`,
// maps with a count in `UpdateUserVariable`.
PlayerRecord readRecord(const net::TypedMap& map) {
    PlayerRecord record{readRanked(map)};
    record.inventory = readRows(map, "inventory", readInventoryEntry);
    return record;
}

// Goes round `readPlayer`, which would throw for the missing "xp".
FriendRow readFriendRow(const net::TypedMap& map) {
    FriendRow row{readPlayerWithoutXp(map)};
    row.standing = readStanding(map);
    return row;
}

TableRow readTableRow(const net::TypedMap& map) {
    TableRow table{.id = map.getInteger("id"), .first = readTableSeat(map, "1")};
    // A "level2" of -1 marks the second seat as free. Then `second` stays unset and the map is
    // asked for money and time; with the seat taken, those two keep their defaults.
    if (map.getInteger("level2") != -1) {
        table.second = readTableSeat(map, "2");
    } else {
        table.money = map.getInteger("money");
        table.time = map.getInteger("time");
    }
    return table;
}

// The portrait's keys lie in the same map as the call's own. No "pid" is read.
GameCall readGameCall(const net::TypedMap& map) {
    return {map.getInteger("remainingTime"), map.getInteger("gameID"), map.getInteger("status"), readPortrait(map)};
}

}  // namespace game::message
