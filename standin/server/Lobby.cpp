/*
 * Leads players from a zone's lobby room to a seat and keeps the zones stocked with sparring
 * tables. `_zoneOf` records who is in which lobby room; seats belong to the tables, so a player
 * can count in both. Both ways of joining free the player from an earlier table, seat them if a
 * table is found, and end in `answerJoin`. Looking at a zone, by entering or listing it, calls
 * `furnish` first, so the lists already include the new tables.
 */
#include "standin/server/Lobby.h"

#include <algorithm>
#include <charconv>

#include "standin/server/World.h"

namespace standin {
namespace {

constexpr int MAX_PAGE = 30;
constexpr int FULL_SPARRING_TABLES = 3;

/// The zones with a door in the client's lobby; 13, 3 and 6 are those of the OK edition.
const std::map<int, Variant> VARIANT_OF_ZONE{
    {15, Variant::LONG}, {17, Variant::CLASSIC}, {7, Variant::ARABIC}, {16, Variant::CLASSIC},
    {13, Variant::LONG}, {3, Variant::CLASSIC},  {6, Variant::ARABIC},
};

std::optional<int> zoneNamed(const std::string& name) {
    int zone = -1;
    std::from_chars(name.data(), name.data() + name.size(), zone);
    // Comparing with the printed number admits one spelling per zone: "7" passes, while "07" and
    // "7a" both parse as 7 and are refused. Text without a number leaves -1.
    return zone >= 0 && zone < Lobby::ZONES && std::to_string(zone) == name ? std::optional(zone) : std::nullopt;
}

/// Game rooms are numbered above these.
int lobbyRoomOf(int zone) {
    return Lobby::ZONES + zone;
}

}  // namespace

Lobby::Lobby(World& world) : _world(world) {
    world.gateway.on("gameListRequest", [this](Account& sender, const TypedMap& payload) {
        listTables(sender.pid, payload.getIntegerArray("pageInterval"));
    });
}

void Lobby::joinRoom(int pid, const std::string& zoneName) {
    const auto zone = zoneNamed(zoneName);
    if (!zone) {
        _world.gateway.send(pid, net::GenericErrorResponse{"ZoneNotFound"});
        return;
    }
    // Entering another zone simply replaces the earlier one.
    _zoneOf[pid] = *zone;
    furnish(*zone);
    _world.gateway.send(pid, net::JoinRoomEvent{*zone, lobbyRoomOf(*zone), zoneName});
}

void Lobby::leaveRoom(int pid, const net::LeaveRoomRequest& request) {
    Table* table = _world.tables.of(pid);
    const auto zone = _zoneOf.find(pid);
    if (table && table->roomId() == request.roomId) {
        table->leave(pid);
    } else if (zone != _zoneOf.end() && lobbyRoomOf(zone->second) == request.roomId) {
        // The event reads the entry, so the erasing comes after it.
        _world.gateway.send(pid, net::LeaveRoomEvent{zone->second, request.roomId});
        _zoneOf.erase(zone);
    } else {
        _world.gateway.send(pid, net::GenericErrorResponse{"UserNotJoinedToRoom"});
    }
}

void Lobby::listUsers(int pid) {
    const auto own = _zoneOf.find(pid);
    if (own == _zoneOf.end()) return;
    const int zone = own->second;

    // A set, because somebody can be both at a table and in the lobby room; they are listed once.
    std::set<int> present = _world.tables.playersIn(zone);
    for (const auto& [visitor, visited] : _zoneOf) {
        if (visited == zone) present.insert(visitor);
    }
    net::UsersInRoomResponse response{zone, lobbyRoomOf(zone)};
    for (const int player : present) response.users.push_back(std::to_string(player));
    _world.gateway.send(pid, response);
}

void Lobby::quickJoin(int pid, const net::QuickJoinRequest& request) {
    // A request that names a game is an ordinary join and needs no game details.
    if (request.criteria && request.criteria->gameId) return joinGame(pid, *request.criteria->gameId, false);

    Table* table = nullptr;
    try {
        // If `release` fails, no table is sought. The search reads the account only after the
        // release.
        if (_world.tables.release(pid)) table = tableFor(_world.accounts.at(pid), request);
    } catch (const net::PayloadError&) {
        // Incomplete game details are refused like any impossible table.
    }
    if (table) table->sit(pid);
    answerJoin(pid, table);
}

void Lobby::joinGame(int pid, int gameId, bool rejoin) {
    Table* table = _world.tables.find(gameId);
    if (!table) return answerJoin(pid, nullptr);
    // Tried before `release`, which is for leaving another table; a returning player must keep
    // this seat.
    if (table->takeBack(pid)) return answerJoin(pid, table);

    // With `rejoin` set, a table that did not take the player back is refused rather than joined
    // afresh.
    const bool admitted = !rejoin && _world.tables.release(pid) && table->admits(_world.accounts.at(pid));
    if (admitted) table->sit(pid);
    answerJoin(pid, admitted ? table : nullptr);
}

Table* Lobby::tableFor(const Account& player, const net::QuickJoinRequest& request) {
    const auto zone = zoneNamed(request.zoneName.value_or(""));
    if (!zone || !request.gameDetails) return nullptr;
    const TypedMap& details = *request.gameDetails;
    const auto variant = variantNamed(details.getString("gameType"));
    if (!variant) return nullptr;

    // The requested variant must be a known name even when a forced one replaces it.
    const Terms terms{_world.tables.forcedVariant.value_or(*variant), details.getInteger("money"),
                      details.getInteger("time"), details.getInteger("tournamentID")};
    // Hidden tables go to `calls` before the checks below, which therefore do not apply to them.
    // Tournament terms are accepted only on this way.
    if (request.hidden.value_or(false)) return _world.calls.openTable(player.pid, terms.tournamentId, *zone);
    if (!terms.isSane() || terms.isTournament() || player.gold < terms.stake) return nullptr;

    if (!request.createOnly.value_or(false)) {
        for (Table* table : _world.tables.listed(*zone)) {
            // Only the variant is compared with the request: the stake and time may differ from
            // those asked for, as long as the table admits the player.
            if (table->terms().variant == terms.variant && table->admits(player)) return table;
        }
    }
    return &_world.tables.open(*zone, terms, player.pid);
}

void Lobby::answerJoin(int pid, const Table* table) {
    Gateway& gateway = _world.gateway;
    if (!table) {
        gateway.send(pid, net::CreateOrJoinGameResponse{.error = "GameNotAvailable"});
        return;
    }
    gateway.send(pid, net::JoinRoomEvent{table->zone(), table->roomId(), std::to_string(table->zone())});
    gateway.send(pid, net::CreateOrJoinGameResponse{true, "", table->id(), table->details()});
}

void Lobby::listTables(int pid, const std::vector<int>& interval) {
    const auto zone = _zoneOf.find(pid);
    if (zone == _zoneOf.end() || interval.size() != 2) return;
    furnish(zone->second);

    std::vector<Table*> tables = _world.tables.listed(zone->second);
    // Open tables come first; within both groups the order stays.
    std::stable_partition(tables.begin(), tables.end(), [](const Table* table) { return table->isOpen(); });
    const int total = static_cast<int>(tables.size());
    // Both bounds are clamped so that any interval is harmless to the indexing. With 50 tables,
    // {0, 99} gives rows 0 to 30; with none, `first` is 0 and `last` -1, which yields an empty
    // list and the interval {0, 0}.
    const int first = std::clamp(interval[0], 0, total);
    // One row more than the client shows, so that it has something to scroll to.
    const int last = std::clamp(interval[1], first - 1, std::min(total - 1, first + MAX_PAGE));

    std::vector<TypedMap> rows;
    for (int i = first; i <= last; ++i) rows.push_back(tables[i]->details());
    _world.gateway.send(pid, message("gameListRequest")
                                 .setInteger("totalGameCount", total)
                                 .setTypedMapArray("list", std::move(rows))
                                 .setIntegerArray("pageInterval", {first, std::max(first, last)}));
}

void Lobby::furnishMainZones(const Account& visitor) {
    const bool ok = visitor.identity.userType == OD_USER;
    furnish(ok ? 3 : 17);
    furnish(ok ? 13 : 15);
}

void Lobby::furnish(int zone) {
    const auto variant = VARIANT_OF_ZONE.find(zone);
    if (!_world.options.sparringPlayers || variant == VARIANT_OF_ZONE.end()) return;

    int open = 0;
    int full = 0;
    for (const Table* table : _world.tables.listed(zone)) {
        // Tables with a person do not count, so the stock is made up beside them.
        if (!table->hasPerson()) ++(table->isOpen() ? open : full);
    }
    // Throws for a zone without a row in the catalog, so those in `VARIANT_OF_ZONE` must have one.
    const Catalog::Zone& limits = _world.catalog.zones.at(std::to_string(zone));
    const auto addTable = [&]() -> Table& {
        // The minimum is drawn in two cases of six. With bets from 100 to 250, a factor of 5 gives
        // 500 and is cut to 250.
        const int stake = std::min(limits.minBet * _world.chance.pick(std::array{1, 1, 2, 3, 5, 10}), limits.maxBet);
        const int seconds = std::clamp(_world.chance.pick(std::array{30, 40, 60, 90}), limits.minTime, limits.maxTime);
        return _world.tables.openForSparring(zone, {variant->second, stake, seconds});
    };
    // The counters start at what is there: with one open table and a target of four, three are
    // added.
    for (; open < _world.options.openTables; ++open) addTable();
    for (; full < FULL_SPARRING_TABLES; ++full) addTable().sit(_world.tables.idleSparringPlayer(zone));
}

}  // namespace standin
