/*
 * Keeps each call in a map by its id, from make until the game begins or expire takes it out. A
 * human host is told to open the table while the guest waits; a sparring host's table is opened at
 * once. Once open has reserved the guest's seat, the guest is told to join. Clients count down to
 * the deadline, while the call itself expires a little later.
 */
#include "standin/contests/Calls.h"

#include "standin/server/World.h"

namespace standin {
namespace {

constexpr int TOURNAMENT_ZONE = 2;
constexpr int CHALLENGE_ZONE = 4;
/// Lets a player who follows the call in its last second load the board.
constexpr Milliseconds GRACE = 5000;

}  // namespace

void Calls::make(Appointment appointment) {
    // Only people are limited to one challenge call; a sparring player may stand in several.
    const auto involves = [&](int pid) {
        return (pid == appointment.host || pid == appointment.guest) && !_world.accounts.at(pid).sparring;
    };
    // Gathered first, because expire removes entries from the map that the loop walks through.
    std::vector<int> replaced;
    for (const auto& [id, call] : _calls) {
        const bool challenges = !call.terms.isTournament() && !appointment.terms.isTournament();
        if (challenges && (involves(call.host) || involves(call.guest))) replaced.push_back(id);
    }
    for (const int id : replaced) expire(id);

    const int id = ++_lastId;
    Call& call = _calls[id] = {std::move(appointment), _world.scheduler.now() + _world.options.callTime};
    // With the default callTime of 60,000 the players see 60 seconds, but the call lapses after
    // 65,000 ms.
    call.expiry = _world.scheduler.after(_world.options.callTime + GRACE, [this, id] { expire(id); });
    if (_world.accounts.at(call.host).sparring) {
        openAsSparringHost(id);
    } else {
        announce(call, call.host);
        announce(call, call.guest);
    }
}

Table* Calls::openTable(int host, int tournamentId, int zone) {
    for (const auto& [id, call] : _calls) {
        if (call.host != host || call.terms.tournamentId != tournamentId) continue;
        // The guest may still be waiting at a table that the host has left.
        Table* earlier = _world.tables.find(call.gameId);
        return earlier ? earlier : &open(id, zone);
    }
    return nullptr;
}

void Calls::remind(int pid) {
    for (const auto& [id, call] : _calls) {
        const Table* table = _world.tables.find(call.gameId);
        const bool seated = table && table->seatOf(pid) != NO_SEAT;
        if ((pid != call.host && pid != call.guest) || seated) continue;
        // A sparring host can't be asked to open a lost table again, so a new one is opened for
        // the waiting guest.
        if (!table && _world.accounts.at(call.host).sparring) {
            openAsSparringHost(id);
        } else {
            announce(call, pid);
        }
    }
}

Table& Calls::open(int id, int zone) {
    Call& call = _calls.at(id);
    Table& table = _world.tables.open(zone, call.terms, call.host);
    table.reserve({call.guest, [this, id] { _calls.erase(id); }, call.decided});
    // Set before announce, which looks the table up by this id to tell JOIN_TABLE from WAIT.
    call.gameId = table.id();

    if (_world.accounts.at(call.guest).sparring) {
        // With the default sparringDelay of 4,000 the guest sits down after 2,000 ms, if the table
        // is still there. The reference to the call holds because a std::map doesn't move its
        // entries.
        call.sparringArrival = _world.scheduler.after(_world.options.sparringDelay / 2, [this, &call] {
            if (Table* waiting = _world.tables.find(call.gameId)) waiting->sit(call.guest);
        });
    }
    announce(call, call.guest);
    return table;
}

void Calls::openAsSparringHost(int id) {
    const Call& call = _calls.at(id);
    open(id, call.terms.isTournament() ? TOURNAMENT_ZONE : CHALLENGE_ZONE).sit(call.host);
}

void Calls::announce(const Call& call, int pid) {
    send(call, pid, pid == call.host ? OPEN_TABLE : _world.tables.find(call.gameId) ? JOIN_TABLE : WAIT);
}

void Calls::send(const Call& call, int pid, Status status) {
    const Identity& opponent = _world.accounts.at(pid == call.host ? call.guest : call.host).identity;
    const Terms& terms = call.terms;
    TypedMap payload = message(terms.isTournament() ? "gotoTournament" : "gotoChallenge");
    payload.setInteger("remainingTime", _world.scheduler.secondsUntil(call.deadline))
        .setInteger("gameID", call.gameId)
        .setString("image", opponent.image)
        .setInteger("status", status)
        .setInteger("userType", opponent.userType)
        .setString("name", opponent.name);
    if (terms.isTournament()) {
        payload.setInteger("tournamentID", terms.tournamentId);
    } else {
        payload.setString("gameType", nameOf(terms.variant))
            .setInteger("money", terms.stake)
            .setInteger("time", terms.turnSeconds);
    }
    _world.gateway.send(pid, payload);
}

void Calls::expire(int id) {
    // Taken out first, so that the call is already gone from the map when missed runs.
    const Call call = std::move(_calls.extract(id).mapped());
    Table* table = _world.tables.find(call.gameId);
    // A sparring host counts as present; a person must be ready at the table. If the host came,
    // the guest is to blame, otherwise the host is, even when neither showed up.
    const bool hostCame = _world.accounts.at(call.host).sparring || (table && table->isReady(call.host));

    // The table goes first: a change of screen would sweep away the warnings that follow.
    if (table) table->close();
    if (!call.terms.isTournament()) {
        for (const int pid : {call.host, call.guest}) send(call, pid, WITHDRAWN);
    }
    if (call.missed) call.missed(hostCame ? call.guest : call.host);
}

}  // namespace standin
