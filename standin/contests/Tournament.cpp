/*
 * Runs the knock-out on the scheduler. The first person's entry brings the start near and sets two
 * timers: one tops up the field with sparring players, the other calls start. Each playRound
 * appends its games to _pairings, and play settles them at once or hands them to Calls. Results
 * come back through decide, which waits for the round's last game before it schedules the next
 * round or finish. A disqualified player stays in _entrants and is only marked, so the numbering
 * of places holds.
 */
#include "standin/contests/Tournament.h"

#include <algorithm>

#include "standin/server/World.h"

namespace standin {
namespace {

constexpr size_t SMALLEST_FIELD = 4;
constexpr int STAGE_COUNTDOWN = -1;
/// Degrees below the podium name the round that was lost, not a place: 13 the semi-finals, 12 the quarter-finals,
/// 11 the round before.
constexpr int DEGREE_SEMI_FINAL = 13;

size_t placesOf(const Options& options) {
    const int places = options.tournamentPlaces;
    return places == 4 || places == 16 ? static_cast<size_t>(places) : 8;
}

std::string keyOf(int pid) {
    return std::to_string(pid == 0 ? -1 : pid);
}

}  // namespace

Tournament::Tournament(World& world, int id)
    : _world(world),
      _id(id),
      _rules(world.catalog.tournaments.at(id)),
      _places(placesOf(world.options)),
      _startAt(world.scheduler.now() + (90 + world.chance.below(210)) * 1000) {
    for (int early = 2 + world.chance.below(4); early > 0; --early) addSparringPlayer();
}

int Tournament::secondsToStart() const {
    return _world.scheduler.secondsUntil(_startAt);
}

bool Tournament::takesEntries() const {
    return !isOver() && _stage == 0;
}

// Until a person enters, the clock alone ends it; after that it lasts until finish or a cancelled
// start sets _ended.
bool Tournament::isOver() const {
    return _awaited ? _ended : secondsToStart() == 0;
}

bool Tournament::includes(int pid) const {
    return std::count(_entrants.begin(), _entrants.end(), pid) > 0 && !_disqualified.contains(pid);
}

bool Tournament::enter(Account& player) {
    // The caller must see to it that the player isn't in a tournament already; only the purse and
    // the places are checked here.
    if (purseOf(player) < fee() || people().size() == _places) return false;
    if (_entrants.size() == _places) {
        // People hold fewer than all the places here, so a full field has a sparring player to
        // give way to the newcomer.
        const auto sparring = [&](int pid) { return _world.accounts.at(pid).sparring; };
        *std::find_if(_entrants.begin(), _entrants.end(), sparring) = player.pid;
    } else {
        _entrants.push_back(player.pid);
    }
    purseOf(player) -= fee();
    player.tournamentId = _id;
    _world.accounts.publish(player);

    // Only the first person sets this off. With the default delay, a start 190 seconds away moves
    // up to 20 seconds, while one 12 seconds away stays.
    if (!std::exchange(_awaited, true)) {
        _startAt = std::min(_startAt, _world.scheduler.now() + _world.options.tournamentDelay);
        _nextStep = _world.scheduler.after(_startAt - _world.scheduler.now(), [this] { start(); });
        keepFilling();
    }
    return true;
}

TypedMap Tournament::status(bool requested) const {
    std::vector<TypedMap> players;
    for (const int pid : _entrants) {
        const Identity& who = _world.accounts.at(pid).identity;
        players.push_back(TypedMap()
                              .setString("pName", keyOf(pid))
                              .setString("image", who.image)
                              .setString("name", who.name)
                              .setInteger("clientType", who.userType));
    }
    // Before the start only the first round is listed; the pair after the final holds the winner.
    std::vector<TypedMap> list;
    // In a field of 8 this lists 4 pairs before the start and 8 afterwards: 4 of the first round,
    // 2 semi-finals, the final, and the winner beside an open place.
    for (size_t place = 0; place < (_stage == 0 ? _places : 2 * fieldSize()); place += 2) {
        list.push_back(
            TypedMap().setString("fID", keyOf(playerInPlace(place))).setString("sID", keyOf(playerInPlace(place + 1))));
    }
    return message("myTournament")
        .setInteger("stage", _stage > 0 ? _stage : STAGE_COUNTDOWN)
        .setTypedMapArray("list", std::move(list))
        .setTypedMapArray("players", std::move(players))
        .setInteger("tournamentID", _id)
        .setInteger("remainingTime", secondsToStart())
        .setInteger("firstMoney", prize(1))
        .setInteger("secondMoney", prize(2))
        .setInteger("thirdMoney", prize(3))
        .setBoolean("isRequested", requested);
}

void Tournament::addSparringPlayer() {
    if (!_world.options.sparringPlayers || _entrants.size() == _places) return;
    std::vector<int> candidates = _world.accounts.sparringPlayers();
    std::erase_if(candidates, [&](int pid) { return includes(pid); });
    _entrants.push_back(candidates.empty() ? _world.accounts.addReserve() : _world.chance.pick(candidates));
}

void Tournament::keepFilling() {
    // With the defaults, 20,000 / 8 + 1 gives an entry every 2,501 ms. The 1 keeps the pause above
    // zero even for a delay of 0.
    _nextEntry = _world.scheduler.after(_world.options.tournamentDelay / _places + 1, [this] {
        addSparringPlayer();
        keepFilling();
    });
}

void Tournament::start() {
    _nextEntry.reset();
    for (size_t place = 0; place < _places; ++place) addSparringPlayer();
    // A field that stays short is played only with exactly four entrants, whatever number was
    // planned; five people in a field of 8 get their fees back.
    if (_entrants.size() == _places || _entrants.size() == SMALLEST_FIELD) return playRound();

    _ended = true;
    for (Account* player : people()) {
        credit(purseOf(*player), fee());
        release(*player);
        warn(player->pid, CANCELLED);
    }
}

void Tournament::playRound() {
    ++_stage;
    const size_t begin = _pairings.size();
    // In a field of 8 the rounds add pairings 0 to 3, then 4 and 5, then the final as 6 and the
    // game for third place as 7.
    const size_t games = fieldSize() >> _stage;
    for (size_t game = begin; game < begin + games; ++game) {
        _pairings.push_back({playerInPlace(2 * game), playerInPlace(2 * game + 1)});
    }
    if (games == 1) _pairings.push_back({_pairings[begin - 2].loser(), _pairings[begin - 1].loser()});
    // All games of the round must be in the list before the first is played, because play may
    // decide one at once and decide would take a half-filled round for a finished one.
    for (size_t game = begin; game < _pairings.size(); ++game) play(game);
}

void Tournament::play(size_t pairing) {
    const int first = _pairings[pairing].first;
    const int second = _pairings[pairing].second;
    // A semi-finalist who was disqualified still gets a game for third place, which the opponent
    // wins without playing.
    if (!includes(first) || !includes(second)) return decide(pairing, includes(first) ? first : second);
    // Nobody should have to wait for a game that nobody watches.
    if (_world.accounts.at(first).sparring && _world.accounts.at(second).sparring) {
        return decide(pairing, _world.chance.below(2) == 0 ? first : second);
    }

    for (const int pid : {first, second}) _world.gateway.deliver(pid, status(false));
    // The stake is 0 because the entry fee was already taken. The callbacks hold the number of the
    // pairing, since a reference could dangle once the vector grows.
    _world.calls.make({.host = first,
                       .guest = second,
                       .terms = {_rules.variant, 0, _rules.turnSeconds, _id},
                       .decided = [this, pairing](int winner) { decide(pairing, winner); },
                       .missed = [this, pairing](int absent) { disqualify(pairing, absent); }});
}

void Tournament::decide(size_t pairing, int winner) {
    _pairings[pairing].winner = winner;
    if (std::any_of(_pairings.begin(), _pairings.end(), [](const Pairing& game) { return game.winner == 0; })) return;
    // The pairings of a finished bracket, with the game for third place, number the same as the
    // field: 4 + 2 + 1 + 1 = 8.
    _nextStep = _world.scheduler.after(_world.options.roundDelay,
                                       [this] { _pairings.size() == fieldSize() ? finish() : playRound(); });
}

void Tournament::disqualify(size_t pairing, int absent) {
    const int present = _pairings[pairing].first == absent ? _pairings[pairing].second : _pairings[pairing].first;
    _disqualified.insert(absent);
    release(_world.accounts.at(absent));
    warn(absent, DISQUALIFIED);
    warn(present, OPPONENT_DISQUALIFIED);
    decide(pairing, present);
}

void Tournament::finish() {
    _ended = true;
    const Pairing& final = _pairings[fieldSize() - 2];
    const std::array podium{final.winner, final.loser(), _pairings.back().winner};
    for (const int pid : _entrants) {
        if (!includes(pid)) continue;
        Account& player = _world.accounts.at(pid);
        const int degree = degreeOf(pid);
        ++player.tournamentsPlayed;
        if (degree <= 3) ++player.podiums[degree - 1];
        credit(purseOf(player), prize(degree));
    }

    const auto row = [&](int place) { return playerRow(_world.accounts.at(podium[place])); };
    TypedMap result = message("finishTournament");
    result.setTypedMap("firstPlayer", row(0)).setTypedMap("secondPlayer", row(1)).setTypedMap("thirdPlayer", row(2));
    result.setTypedMap("firstPrice", prizePair(1)).setTypedMap("secondPrice", prizePair(2));
    result.setTypedMap("thirdPrice", prizePair(3));
    for (Account* player : people()) {
        const int degree = degreeOf(player->pid);
        release(*player);
        _world.gateway.deliver(player->pid,
                               result.setTypedMap("myPrice", prizePair(degree)).setInteger("degree", degree));
    }
}

// In a field of 8, places 0 to 7 are the entrants, 8 to 11 the winners of pairings 0 to 3, 12 and
// 13 the semi-final winners, and 14 the winner of the final. The cap at fieldSize() - 1 keeps the
// game for third place out.
int Tournament::playerInPlace(size_t place) const {
    if (place < fieldSize()) return place < _entrants.size() ? _entrants[place] : 0;
    const size_t game = place - fieldSize();
    return game < std::min(_pairings.size(), fieldSize() - 1) ? _pairings[game].winner : 0;
}

size_t Tournament::fieldSize() const {
    return _stage == 0 ? _places : _entrants.size();
}

int Tournament::degreeOf(int pid) const {
    const Pairing& final = _pairings[fieldSize() - 2];
    const Pairing& third = _pairings.back();
    if (pid == final.winner) return 1;
    if (pid == final.loser()) return 2;
    if (pid == third.winner) return 3;
    if (pid == third.loser()) return DEGREE_SEMI_FINAL;
    // The rounds before the semi-finals, from the last of them back.
    int degree = DEGREE_SEMI_FINAL - 1;
    // In a field of 16 the first pass searches pairings 8 to 11 for degree 12, the second 0 to 7
    // for degree 11. A field of 4 has no such rounds and skips the loop.
    for (size_t games = 4, end = fieldSize() - 4; games <= fieldSize() / 2; end -= games, games *= 2, --degree) {
        for (size_t game = end - games; game < end; ++game) {
            if (_pairings[game].loser() == pid) return degree;
        }
    }
    return degree;
}

/// Half of the fees, a quarter and an eighth.
int Tournament::prize(int degree) const {
    // The product is shifted, so fractions are dropped: a fee of 25 from 4 players makes 100, and
    // prizes of 50, 25 and 12.
    return degree <= 3 ? fee() * static_cast<int>(fieldSize()) >> degree : 0;
}

TypedMap Tournament::prizePair(int degree) const {
    const bool gold = _rules.goldFee > 0;
    return TypedMap().setInteger("gold", gold ? prize(degree) : 0).setInteger("zuz", gold ? 0 : prize(degree));
}

std::vector<Account*> Tournament::people() const {
    std::vector<Account*> people;
    for (const int pid : _entrants) {
        Account& player = _world.accounts.at(pid);
        if (!player.sparring && includes(pid)) people.push_back(&player);
    }
    return people;
}

void Tournament::release(Account& player) {
    player.tournamentId = -1;
    _world.accounts.publish(player);
}

void Tournament::warn(int pid, Warning warning) {
    _world.gateway.deliver(pid, message("warning").setInteger("code", warning));
}

}  // namespace standin
