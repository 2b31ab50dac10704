/*
 * Answers the tournament requests from the catalog and a list of live tournaments. List, detail
 * and entry requests go through upcoming, which creates a tournament when its row has none open to
 * entries, so merely asking starts a countdown. A request for one's own tournament searches the
 * list instead and creates nothing.
 */
#include "standin/contests/Tournaments.h"

#include "standin/server/World.h"

namespace standin {

Tournaments::Tournaments(World& world) : _world(world) {
    Gateway& gateway = world.gateway;
    gateway.on("tournament",
               [this](Account& sender, const TypedMap& payload) { sendList(sender.pid, payload.getString("type")); });
    gateway.on("tournamentDetail", [this](Account& sender, const TypedMap& payload) {
        sendEntrants(sender.pid, payload.getInteger("id"));
    });
    gateway.on("joinTournament",
               [this](Account& sender, const TypedMap& payload) { enter(sender, payload.getInteger("id")); });
    gateway.on("myTournament", [this](Account& sender, const TypedMap&) { sendStatus(sender.pid); });
}

Tournament* Tournaments::upcoming(int id) {
    // The constructor of Tournament looks its row up with at, which would throw for an unknown id,
    // and ids come here from clients.
    if (!_world.catalog.tournaments.contains(id)) return nullptr;
    // Ended tournaments are cleared only here. The list leaves the others where they are, which
    // matters because their scheduled steps hold pointers to them.
    _tournaments.remove_if([](const Tournament& tournament) { return tournament.isOver(); });
    for (Tournament& tournament : _tournaments) {
        if (tournament.id() == id && tournament.takesEntries()) return &tournament;
    }
    return &_tournaments.emplace_back(_world, id);
}

void Tournaments::sendList(int pid, const std::string& variant) {
    // An unknown variant gets no answer at all.
    if (!variantNamed(variant)) return;
    std::vector<TypedMap> rows;
    for (const auto& [id, rules] : _world.catalog.tournaments) {
        if (nameOf(rules.variant) != variant) continue;
        const Tournament& tournament = *upcoming(id);
        rows.push_back(TypedMap()
                           .setInteger("id", id)
                           .setInteger("timeLeft", tournament.secondsToStart())
                           .setInteger("participantCount", static_cast<int>(tournament.entrants().size())));
    }
    _world.gateway.send(
        pid, message("tournament").setTypedMapArray("tournaments", std::move(rows)).setString("type", variant));
}

void Tournaments::sendEntrants(int pid, int id) {
    const Tournament* tournament = upcoming(id);
    if (!tournament) return;
    std::vector<TypedMap> rows;
    for (const int entrant : tournament->entrants()) rows.push_back(playerRow(_world.accounts.at(entrant)));
    _world.gateway.send(pid, message("tournamentDetail").setTypedMapArray("players", std::move(rows)));
}

void Tournaments::enter(Account& player, int id) {
    Tournament* tournament = upcoming(id);
    // Tournament::enter takes the fee, so it stands last and runs only when the other tests have
    // passed. The tournamentId keeps a player to one tournament at a time.
    const bool entered = tournament && !player.sparring && player.tournamentId == -1 && tournament->enter(player);
    _world.gateway.send(player.pid, message("joinTournament").setInteger("response", entered));
}

void Tournaments::sendStatus(int pid) {
    for (const Tournament& tournament : _tournaments) {
        // Someone disqualified no longer counts as included and gets NOT_ENTERED.
        if (!tournament.isOver() && tournament.includes(pid)) return _world.gateway.send(pid, tournament.status(true));
    }
    _world.gateway.send(pid, message("warning").setInteger("code", Tournament::NOT_ENTERED));
}

}  // namespace standin
