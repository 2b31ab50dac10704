/*
 * Sends table and game requests to the right table, and owns all tables in a map keyed by a rising
 * id. A request is resolved by the sender's pid through `of` to a table and a seat; game requests
 * go on to that table's match once the sender is ready. Sparring hosts are chosen from whoever the
 * listed tables of a zone leave free. Removal is posted to the scheduler, so lookups by id have to
 * skip closed tables in the meantime.
 */
#include "standin/table/Tables.h"

#include "standin/server/World.h"

namespace standin {

Tables::Tables(World& world) : _world(world), _dice(world.chance.next()) {
    onTable("startGame", [](Table& table, Seat seat, const TypedMap&) { table.startGame(seat); });
    onTable("opponent", [](Table& table, Seat seat, const TypedMap&) { table.meetOpponent(seat); });
    onTable("sendGift", [&world](Table& table, Seat seat, const TypedMap& payload) {
        table.sendGift(world.accounts.at(table.playerAt(seat)), payload.getInteger("gid"), payload.getInteger("pind"));
    });

    onMatch("startRoll", [](Match& match, Seat seat, const TypedMap&) { match.startRoll(seat); });
    onMatch("dice", [](Match& match, Seat seat, const TypedMap&) { match.roll(seat); });
    onMatch("undo", [](Match& match, Seat seat, const TypedMap&) { match.undo(seat); });
    // An array of any length but two becomes a default Move, so the indexing stays in range and
    // the match still gets the call.
    onMatch("changeChecker", [](Match& match, Seat seat, const TypedMap& payload) {
        const std::vector<int>& slots = payload.getIntegerArray("checkerMove");
        match.move(seat, slots.size() == 2 ? Move{slots[0], slots[1]} : Move{});
    });
    onMatch("resign", [](Match& match, Seat seat, const TypedMap& payload) {
        match.offerResignation(seat, payload.getInteger("type"));
    });
    onMatch("resignResponse", [](Match& match, Seat seat, const TypedMap& payload) {
        match.answerResignation(seat, payload.getInteger("response") == 1);
    });
}

Table& Tables::open(int zone, Terms terms, int opener) {
    terms.variant = forcedVariant.value_or(terms.variant);
    // Ids start at 1 and are not used again, so the insertion below cannot meet an existing key.
    // Map nodes stay put, so the returned reference survives the opening and erasing of other
    // tables.
    const int id = ++_lastId;
    return _tables.try_emplace(id, _world, id, zone, terms, opener).first->second;
}

Table& Tables::openForSparring(int zone, const Terms& terms) {
    const int host = idleSparringPlayer(zone);
    Table& table = open(zone, terms, host);
    table.sit(host);
    return table;
}

void Tables::discard(int id) {
    // A table may be discarded from within one of its own methods; erasing it at once would
    // destroy it under that call.
    _world.scheduler.post(0, [this, id] { _tables.erase(id); });
}

Table* Tables::find(int id) {
    const auto found = _tables.find(id);
    return found == _tables.end() || found->second.isClosed() ? nullptr : &found->second;
}

Table* Tables::of(int pid) {
    Table* found = nullptr;
    for (auto& [id, table] : _tables) {
        if (table.seatOf(pid) == NO_SEAT) continue;
        // A table with a person wins at once, otherwise the last match is kept. For a sparring
        // player at tables 3, 5 and 8, with a person only at 5, this gives 5.
        if (table.hasPerson()) return &table;
        found = &table;
    }
    return found;
}

const Table* Tables::openTableOf(int pid) const {
    for (const auto& [id, table] : _tables) {
        if (table.seatOf(pid) != NO_SEAT && table.isOpen()) return &table;
    }
    return nullptr;
}

std::vector<Table*> Tables::listed(int zone) {
    std::vector<Table*> tables;
    for (auto& [id, table] : _tables) {
        // A free chair has pid 0, so finding no seat for 0 means that both are taken.
        const bool full = table.seatOf(0) == NO_SEAT;
        if (table.zone() == zone && !table.isHidden() && (full || table.isOpen())) tables.push_back(&table);
    }
    return tables;
}

std::set<int> Tables::playersIn(int zone) {
    std::set<int> players;
    for (const Table* table : listed(zone)) players.insert({table->playerAt(0), table->playerAt(1)});
    players.erase(0);
    return players;
}

bool Tables::release(int pid) {
    if (Table* table = of(pid); table && table->isAway(pid)) table->leave(pid);
    // Looks again, because leaving may have freed the player. Somebody seated and not away keeps
    // the seat, and the answer is false.
    return !of(pid);
}

int Tables::idleSparringPlayer(int zone) {
    const std::vector<int>& everybody = _world.accounts.sparringPlayers();
    const std::set<int> busy = playersIn(zone);
    std::vector<int> idle = everybody;
    std::erase_if(idle, [&](int pid) { return busy.contains(pid); });
    // With everybody busy, the choice falls back to the whole list rather than failing.
    return _world.chance.pick(idle.empty() ? everybody : idle);
}

int Tables::throwDie(bool withPerson) {
    if (!withPerson) return _world.chance.die();
    // Scripted dice go out front first, and throws without a person do not use them up.
    if (scriptedDice.empty()) return _dice.die();
    const int die = scriptedDice.front();
    scriptedDice.pop_front();
    return die;
}

void Tables::onTable(const char* action, std::function<void(Table&, Seat, const TypedMap&)> handler) {
    _world.gateway.on(action, [this, handler = std::move(handler)](Account& sender, const TypedMap& payload) {
        if (Table* table = of(sender.pid)) handler(*table, table->seatOf(sender.pid), payload);
    });
}

void Tables::onMatch(const char* action, std::function<void(Match&, Seat, const TypedMap&)> handler) {
    onTable(action, [handler = std::move(handler)](Table& table, Seat seat, const TypedMap& payload) {
        if (table.match() && table.isReady(table.playerAt(seat))) handler(*table.match(), seat, payload);
    });
}

}  // namespace standin
