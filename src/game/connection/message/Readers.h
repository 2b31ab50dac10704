#pragma once

#include <utility>
#include <vector>

#include "game/popup/PopupArgs.h"
#include "net/TypedMap.h"

// The values and maps that recur across messages. Each throws `net::PayloadError` for a key that is missing.
namespace game::message {

/// Also throws for a value outside `min` to `max`.
int readBetween(const net::TypedMap& map, std::string_view key, int min, int max);
/// A list of two integers; also throws for a shorter one.
std::pair<int, int> readPair(const net::TypedMap& map, std::string_view key);

inline int readSeat(const net::TypedMap& map, std::string_view key) {
    return readBetween(map, key, 0, 1);
}
inline int readDie(const net::TypedMap& map, std::string_view key) {
    return readBetween(map, key, 1, 6);
}

/// The maps under the key, each made into a row by `readRow`.
template <typename Row>
std::vector<Row> readRows(const net::TypedMap& map, std::string_view key, Row (*readRow)(const net::TypedMap&)) {
    std::vector<Row> rows;
    for (const net::TypedMap& row : map.getTypedMapArray(key)) rows.push_back(readRow(row));
    return rows;
}

/// Id, name, user type and picture.
PlayerSummary readCard(const net::TypedMap& map);
/// The card, and network id, gold, experience, level and games.
PlayerSummary readPlayer(const net::TypedMap& map);
/// The player, and the tournament standing.
PlayerSummary readRanked(const net::TypedMap& map);
/// The ranked player, and the inventory: what the own record and the opponent's have in common.
PlayerRecord readRecord(const net::TypedMap& map);

FriendRow readFriendRow(const net::TypedMap& map);
TableRow readTableRow(const net::TypedMap& map);
GameCall readGameCall(const net::TypedMap& map);

}  // namespace game::message
