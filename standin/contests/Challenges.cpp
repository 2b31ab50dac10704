/*
 * Checks a request, tells the challenger whether it went through, and keeps its terms until an
 * answer takes them out. An acceptance is handed to Calls, which brings the two together; a
 * refusal, or an acceptance that can no longer be played, is reported to the challenger alone.
 * Answers without a matching request are ignored.
 */
#include "standin/contests/Challenges.h"

#include "standin/server/World.h"

namespace standin {

Challenges::Challenges(World& world) : _world(world) {
    world.gateway.on("challengeRequest", [this](Account& sender, const TypedMap& payload) {
        if (const auto variant = variantNamed(payload.getString("gametype"))) {
            challenge(sender, payload.getInteger("pid"),
                      {*variant, payload.getInteger("money"), payload.getInteger("time")});
        }
    });
    world.gateway.on("challengeResponse", [this](Account& sender, const TypedMap& payload) {
        answer(sender, payload.getInteger("pid"), payload.getInteger("success") == 1);
    });
}

void Challenges::challenge(const Account& challenger, int challengedPid, const Terms& terms) {
    if (challengedPid == challenger.pid) return;  // any answer would read as a challenge
    const Account* challenged = _world.accounts.find(challengedPid);
    const bool possible = challenged && terms.isSane() && canPlay(challenger, terms) && canPlay(*challenged, terms);
    // The challenger hears the outcome either way; the challenged hears of the request only when
    // it is possible.
    report(challenger.pid, challenger.pid, challengedPid, terms, possible);
    if (!possible) return;

    // A repeated request to the same player overwrites the earlier terms.
    _unanswered[{challenger.pid, challengedPid}] = terms;
    report(challengedPid, challenger.pid, challengedPid, terms, true);
    if (challenged->sparring) {
        _world.scheduler.post(_world.options.sparringDelay,
                              [this, challenged, from = challenger.pid] { answer(*challenged, from, true); });
    }
}

void Challenges::answer(const Account& challenged, int challengerPid, bool accepted) {
    // Extracting the terms makes a second answer find nothing. The key has a direction, so two
    // players who challenge each other have two entries.
    const auto pending = _unanswered.extract({challengerPid, challenged.pid});
    if (!pending) return;
    const Terms& terms = pending.mapped();
    // Checked again, since either may have sat down, gone offline or spent gold since the request.
    if (accepted && canPlay(challenged, terms) && canPlay(_world.accounts.at(challengerPid), terms)) {
        _world.calls.make({challengerPid, challenged.pid, terms});
    } else {
        report(challengerPid, challengerPid, challenged.pid, terms, false);
    }
}

bool Challenges::canPlay(const Account& player, const Terms& terms) {
    // Sparring players count as free even while they sit at a table.
    const bool free = player.sparring || (_world.gateway.isOnline(player.pid) && !_world.tables.of(player.pid));
    return free && player.gold >= terms.stake;
}

void Challenges::report(int to, int challengerPid, int challengedPid, const Terms& terms, bool success) {
    _world.gateway.send(to, message("challengeRequest")
                                .setTypedMap("player", playerRow(_world.accounts.at(challengerPid)))
                                .setInteger("success", success)
                                .setString("gametype", nameOf(terms.variant))
                                .setInteger("pid", challengedPid));
}

}  // namespace standin
