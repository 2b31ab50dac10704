/*
 * Looks after two chairs, from the players' arrival to the payment of the stake. A person's chair
 * goes from SEATED through LOADING, set by startGame, to READY, set by meetOpponent; once both
 * chairs are READY a Match begins, and settle() pays out when it ends. tell() reaches READY chairs
 * only, so the order in which presence changes decides who hears what. A dropped link starts a
 * timer that ends in leave() unless the player comes back in time. Sparring players fill a free
 * chair after a delay and act through timers set by the match's `changed` hook.
 */
#include "standin/table/Table.h"

#include <algorithm>

#include "standin/server/World.h"
#include "standin/table/Sparring.h"

namespace standin {
namespace {

constexpr int FIRST_ROOM_ID = 1000;
constexpr size_t MAX_CHAT_BYTES = 2000;
constexpr int XP_PER_WIN = 10;
constexpr int XP_PER_LOSS = 2;
/// A client shows a blank throw 300 ms late, and would take a roll that came sooner for the wrong player's.
constexpr Milliseconds LEAST_PAUSE_BEFORE_ROLL = 400;
/// How much longer a seat waits for a person while one is about who might take it.
constexpr int PATIENCE_FOR_PEOPLE = 5;

int itemInUse(const Account& account, std::string_view category, int fallback) {
    for (const OwnedItem& item : account.inventory) {
        if (item.used && item.category == category) return item.id;
    }
    return fallback;
}

void describeSeat(TypedMap& details, char number, const Account* player) {
    // Stands for an empty chair, so that the keys of both players are present in the details.
    const Account nobody{.identity = {.userType = 0}, .level = -1};
    const Account& shown = player ? *player : nobody;
    // The table list puts the word for "guest" in front of a guest's name.
    const bool guest = shown.identity.userType == GUEST_USER;
    details.setString(std::string("name") + number, guest ? std::to_string(shown.pid) : shown.identity.name)
        .setInteger(std::string("level") + number, shown.level)
        .setInteger(std::string("userType") + number, shown.identity.userType)
        .setString(std::string("id") + number, shown.identity.networkId)
        .setString(std::string("image") + number, shown.identity.image);
}

TypedMap opponentLink(bool connected) {
    return message("reconnect").setBoolean("connected", connected);
}

}  // namespace

Table::Table(World& world, int id, int zone, const Terms& terms, int opener)
    : _world(world),
      _id(id),
      _zone(zone),
      _terms(terms),
      _opener(opener),
      _board(itemInUse(world.accounts.at(opener), "board", Market::DEFAULT_BOARD)),
      _background(itemInUse(world.accounts.at(opener), "bck", Market::DEFAULT_BACKGROUND)) {}

int Table::roomId() const {
    return FIRST_ROOM_ID + _id;
}

TypedMap Table::details() const {
    TypedMap details;
    details.setInteger("id", _id)
        .setInteger("pid", _opener)
        .setString("zoneName", std::to_string(_zone))
        .setInteger("money", _terms.stake)
        .setInteger("time", _terms.turnSeconds)
        .setInteger("board", _board)
        .setInteger("background", _background);
    // If seat 0 is empty, the player in seat 1 is listed as number 1, so a lone host comes first.
    const Seat first = playerAt(0) != 0 ? 0 : 1;
    describeSeat(details, '1', _world.accounts.find(playerAt(first)));
    describeSeat(details, '2', _world.accounts.find(playerAt(other(first))));
    return details.setString("gameType", nameOf(_terms.variant)).setInteger("tournamentID", _terms.tournamentId);
}

Seat Table::seatOf(int pid) const {
    // Pid 0 marks an empty chair, so seatOf(0) finds a free one, or NO_SEAT when both are taken.
    return playerAt(0) == pid ? 0 : playerAt(1) == pid ? 1 : NO_SEAT;
}

bool Table::hasPerson() const {
    return (playerAt(0) != 0 && !isSparring(0)) || (playerAt(1) != 0 && !isSparring(1));
}

bool Table::isReady(int pid) const {
    return seatOf(pid) != NO_SEAT && _chairs[seatOf(pid)].presence == Presence::READY;
}

bool Table::isAway(int pid) const {
    return seatOf(pid) != NO_SEAT && _chairs[seatOf(pid)].presence == Presence::AWAY;
}

bool Table::isOpen() const {
    const Seat free = seatOf(0);
    if (isHidden() || _closed || free == NO_SEAT) return false;
    const Chair& host = _chairs[other(free)];
    return host.presence != Presence::FINISHED && !host.absence;
}

bool Table::admits(const Account& player) const {
    // The guest of a reservation may enter a table that isOpen() refuses, such as a hidden one, as
    // long as a chair is free and nothing is decided.
    const bool invited = _reservation && _reservation->guest == player.pid && !_decided && seatOf(0) != NO_SEAT;
    return (isOpen() || invited) && !_closed && seatOf(player.pid) == NO_SEAT &&
           (player.sparring || player.gold >= _terms.stake);
}

void Table::sit(int pid) {
    const Seat seat = seatOf(0);
    // There must be a free chair. A sparring player has no client to load, so it is READY at once
    // and the game may begin inside this call.
    _chairs.at(seat) = {pid, _world.accounts.at(pid).sparring ? Presence::READY : Presence::SEATED};
    _sparringCall.reset();
    beginIfReady();
}

void Table::leave(int pid) {
    const Seat seat = seatOf(pid);
    if (seat == NO_SEAT) return;
    // Marked AWAY before the forfeit, so tell() sends the leaver nothing more. The chair is
    // cleared only after it, because settle() still books the loss on the chair's player.
    const bool inRoom = std::exchange(_chairs[seat].presence, Presence::AWAY) != Presence::AWAY;
    if (inRoom) _world.gateway.send(pid, net::LeaveRoomEvent{_zone, roomId()});
    if (_match) _match->forfeit(seat);

    _chairs[seat] = {};
    if (hasPerson()) return callSparringPlayer();
    close();
}

void Table::close() {
    // close() and leave() call each other; the flag, set first, stops the second round.
    if (std::exchange(_closed, true)) return;
    for (const Seat seat : {0, 1}) {
        if (playerAt(seat) != 0) leave(playerAt(seat));
    }
    _sparringCall.reset();
    _world.tables.discard(_id);
}

void Table::linkDropped(int pid) {
    const Seat seat = seatOf(pid);
    Chair& chair = _chairs.at(seat);
    if (chair.presence == Presence::FINISHED) return leave(pid);

    chair.presence = Presence::AWAY;
    // A link that drops again before the player is back in the game keeps its first deadline.
    if (chair.absence) return;
    chair.absence = _world.scheduler.after(_world.options.rejoinTime, [this, pid] { leave(pid); });
    if (isPlaying()) {
        _match->hold();
        tell(other(seat), opponentLink(false));
    }
}

bool Table::takeBack(int pid) {
    if (!isAway(pid)) return false;
    // The absence timer runs on until meetOpponent, so a client that never finishes loading still
    // loses the chair.
    _chairs[seatOf(pid)].presence = Presence::SEATED;
    return true;
}

void Table::startGame(Seat seat) {
    Chair& chair = _chairs[seat];
    if (chair.presence == Presence::AWAY || (chair.presence == Presence::READY && isPlaying())) return;
    // Somebody who returns to a running game or has yet to see a result isn't asking for another
    // game, so the stake isn't checked for them.
    const bool anotherGame = !isPlaying() && !chair.missedFinish;
    if (anotherGame && (_decided || _world.accounts.at(chair.pid).gold < _terms.stake)) return leave(chair.pid);

    chair.presence = Presence::LOADING;
    _world.gateway.send(
        chair.pid, message("startGame").setInteger("pIndx", seat).setBoolean("isTournament", _terms.isTournament()));
}

void Table::meetOpponent(Seat seat) {
    Chair& chair = _chairs[seat];
    if (chair.presence != Presence::LOADING) return;
    // READY has to come first, as tell() sends nothing to a seat in another state.
    chair.presence = Presence::READY;
    chair.absence.reset();

    if (isPlaying()) return returnToGame(seat);
    if (chair.missedFinish) {
        introduceOpponent(seat);
        tell(seat, _match->synchronization(seat));
        // Comes after the opponent and the final board, and is taken out of the chair so that it
        // is shown once.
        tell(seat, *std::exchange(chair.missedFinish, std::nullopt));
        chair.presence = Presence::FINISHED;
        return;
    }
    beginIfReady();
    callSparringPlayer();
}

void Table::say(const std::string& text) {
    if (text.size() > MAX_CHAT_BYTES) return;
    for (const Chair& chair : _chairs) {
        if (!chair.absence) _world.gateway.send(chair.pid, net::PublicMessageEvent{text});
    }
}

void Table::sendGift(Account& giver, int giftId, Seat receiver) {
    // An unknown gift, too little gold or a receiver other than seats 0 and 1 ends the call before
    // anything is charged.
    const auto price = _world.catalog.giftPrices.find(giftId);
    if (price == _world.catalog.giftPrices.end() || giver.gold < price->second || (receiver != 0 && receiver != 1))
        return;

    giver.gold -= price->second;
    for (const Seat seat : {0, 1})
        tell(seat, message("sendGift").setInteger("gid", giftId).setInteger("pind", receiver));
    _world.accounts.publish(giver);
}

bool Table::isSparring(Seat seat) const {
    return playerAt(seat) != 0 && _world.accounts.at(playerAt(seat)).sparring;
}

void Table::tell(Seat seat, const TypedMap& payload) {
    if (_chairs[seat].presence == Presence::READY) _world.gateway.send(playerAt(seat), payload);
}

void Table::introduceOpponent(Seat seat) {
    // Read from the chair's own note, because the chair opposite may be empty by the time a missed
    // result is shown.
    const Account& opponent = _world.accounts.at(_chairs[seat].opponent);
    tell(seat, message("opponent").setTypedMap("playeresobj", opponentRecord(opponent)));
}

void Table::returnToGame(Seat seat) {
    introduceOpponent(seat);
    if (_chairs[other(seat)].presence == Presence::READY) {
        tell(other(seat), opponentLink(true));
        _match->resume();
    } else {
        // With the rival still out, the match stays held and only this seat is brought up to date;
        // resume() would start the clock.
        tell(seat, _match->synchronization(seat));
        tell(seat, opponentLink(false));
    }
    _match->repeatOffer(seat);
}

void Table::beginIfReady() {
    const auto ready = [](const Chair& chair) { return chair.presence == Presence::READY; };
    if (isPlaying() || !std::all_of(_chairs.begin(), _chairs.end(), ready)) return;

    _match = std::make_unique<Match>(
        _terms, _world.scheduler,
        Match::Hooks{.send = [this](Seat seat, const TypedMap& payload) { tell(seat, payload); },
                     .throwDie = [this] { return _world.tables.throwDie(hasPerson()); },
                     .changed = [this] { wakeSparringPlayers(); },
                     .finished = [this](Match::Result result) { settle(result); }});
    for (const Seat seat : {0, 1}) {
        _chairs[seat].opponent = playerAt(other(seat));
        introduceOpponent(seat);
    }
    // Left until _match is set, since wakeSparringPlayers reads it and Match's constructor calls
    // no hook.
    wakeSparringPlayers();
    if (_reservation) _reservation->started();
}

/// The amounts are those that the result and resignation dialogs show.
void Table::settle(Match::Result result) {
    ++_gamesFinished;
    const TypedMap finish = message("finish").setInteger("winner", result.winner).setInteger("type", result.type);
    const std::int64_t stake = _terms.stake;
    for (const Seat seat : {0, 1}) {
        Chair& chair = _chairs[seat];
        chair.thought.reset();
        if (chair.presence != Presence::READY) {
            // Kept for meetOpponent to show when the player is back.
            chair.missedFinish = finish;
        } else if (!isSparring(seat)) {
            tell(seat, finish);
            chair.presence = Presence::FINISHED;
        }

        Account& player = _world.accounts.at(chair.pid);
        if (seat == result.winner) {
            // A stake of 1000 pays 1500 for a single game and 2000 for a mars, and the loser is
            // booked -1000 or -2000. Fractions are cut: a stake of 5 pays 7. The winner's XP is 10
            // or 20; a blocked game books nothing for either seat.
            const std::int64_t prize = result.type == Match::MARS ? 2 * stake : 3 * stake / 2;
            _world.accounts.recordGame(player, true, prize, XP_PER_WIN * result.type);
        } else if (result.winner != NO_SEAT) {
            _world.accounts.recordGame(player, false, -stake * result.type, XP_PER_LOSS);
        }
    }

    // A blocked game has no winner, so the reservation stays undecided and the two can play again.
    if (_reservation && _reservation->decided && result.winner != NO_SEAT) {
        _decided = true;
        _reservation->decided(playerAt(result.winner));
    }
    if (!hasPerson()) close();
}

void Table::callSparringPlayer() {
    if (!isOpen() || !hasPerson()) return;
    const std::vector<int> people = _world.gateway.onlinePeople();
    const bool company = std::any_of(people.begin(), people.end(), [&](int pid) { return !_world.tables.of(pid); });
    // The wait is five times as long while somebody online sits at no table: a delay of 2000
    // becomes 10000.
    const Milliseconds delay = _world.options.sparringDelay * (company ? PATIENCE_FOR_PEOPLE : 1);
    _sparringCall = _world.scheduler.after(delay, [this] {
        // Checked again, because the table may have changed during the wait.
        if (_world.options.sparringPlayers && isOpen()) sit(_world.tables.idleSparringPlayer(_zone));
    });
}

void Table::wakeSparringPlayers() {
    for (const Seat seat : {0, 1}) {
        if (!isSparring(seat) || !sparring::isDue(*_match, seat)) continue;
        // A draw of 0 gives 70 percent of the pace, and one of 60 gives 130.
        const Milliseconds pause = _world.options.sparringPace * (70 + _world.chance.below(61)) / 100;
        // Replaces the seat's earlier plan, so a seat has one action waiting at a time. A pause of
        // 350 is raised to 400 before a roll but stays 350 before a move.
        _chairs[seat].thought =
            _world.scheduler.after(_match->mayRoll(seat) ? std::max(pause, LEAST_PAUSE_BEFORE_ROLL) : pause,
                                   [this, seat] { sparring::act(*_match, seat); });
    }
}

}  // namespace standin
