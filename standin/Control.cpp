/*
 * Lets tests and tools act directly on the server's `World`. A `Control` holds only a reference to
 * it, so changes made here meet the same accounts, tables and links that the server works with.
 * Calls about a player's table go from the id to the account and from there to the table, and
 * `table` gathers its state into a separate view.
 */
#include "standin/Control.h"

#include <algorithm>
#include <stdexcept>

#include "standin/rules/MoveChoice.h"
#include "standin/server/World.h"

namespace standin {
namespace {

Table& tableOf(World& world, int pid) {
    Table* table = world.tables.of(world.accounts.at(pid).pid);
    if (!table) throw std::out_of_range("the player is at no table");
    return *table;
}

void applyChange(const Catalog& catalog, Account& account, const std::function<void(Account&)>& change) {
    const int level = account.level;
    const int xp = account.xp;
    change(account);
    // The field that changed leads the other. Raising only the level from 1 to 5 sets the
    // experience to `xpFor(5)`; the next line then does nothing, because the level differs. If
    // `change` sets both, both stay as given.
    if (account.xp == xp && account.level != level) account.xp = catalog.xpFor(account.level);
    if (account.xp != xp && account.level == level) account.level = catalog.levelAt(account.xp);
}

}  // namespace

int Control::lastLogin() const {
    return _world.gateway.lastLogin();
}

std::vector<int> Control::sparringPlayers() const {
    return _world.accounts.sparringPlayers();
}

const Account& Control::account(int pid) const {
    return _world.accounts.at(pid);
}

void Control::editAccount(int pid, const std::function<void(Account&)>& change) {
    Account& account = _world.accounts.at(pid);
    applyChange(_world.catalog, account, change);
    // Sent last, so the record already has level and experience in step.
    _world.accounts.publish(account);
}

void Control::editNewAccounts(std::function<void(Account&)> change) {
    // Holds the catalog rather than `this`, so the hook works on after this `Control` is gone. A
    // later call replaces it.
    _world.accounts.shapeNewAccount = [&catalog = _world.catalog, change = std::move(change)](Account& account) {
        applyChange(catalog, account, change);
    };
}

void Control::addFacebookUser(const std::string& token, Identity identity) {
    // Overrides whatever type the caller filled in.
    identity.userType = FB_USER;
    _world.accounts.addFacebookUser(token, std::move(identity));
}

void Control::scriptDice(const std::vector<int>& dice) {
    // The whole list is checked before any die is queued: 3 followed by 7 throws and does not
    // leave the 3 behind.
    if (std::any_of(dice.begin(), dice.end(), [](int die) { return die < 1 || die > 6; })) {
        throw std::invalid_argument("a die shows 1 to 6");
    }
    // Appended, so dice from several calls are queued in the order of the calls.
    _world.tables.scriptedDice.insert(_world.tables.scriptedDice.end(), dice.begin(), dice.end());
}

int Control::openTable(const std::string& zone, Variant variant, int stake, int turnSeconds) {
    // `std::stoi` throws `std::invalid_argument` for a zone that does not begin with a number.
    return _world.tables.openForSparring(std::stoi(zone), {variant, stake, turnSeconds}).id();
}

void Control::forceVariant(std::optional<Variant> variant) {
    _world.tables.forcedVariant = variant;
}

std::optional<TableView> Control::table(int pid) const {
    Table* table = _world.tables.of(account(pid).pid);
    // Being at no table is an ordinary answer here, unlike in `tableOf`; an unknown id still
    // throws, from `account`.
    if (!table) return std::nullopt;

    const Seat seat = table->seatOf(pid);
    TableView view{.gameId = table->id(),
                   .variant = table->terms().variant,
                   .stake = table->terms().stake,
                   .seat = seat,
                   .opponent = table->playerAt(other(seat)),
                   .gamesFinished = table->gamesFinished()};
    // Before a match exists the view keeps its defaults: waiting phase, nobody's turn and an empty
    // state.
    if (const Match* match = table->match()) {
        view.phase = match->phase();
        view.turn = match->turn();
        view.roll = match->lastRoll();
        view.state = match->position().state(seat);
        if (const Turn* turn = match->turnOf(seat)) view.legalMoves = turn->legalMoves();
    }
    return view;
}

std::optional<Move> Control::advice(int pid) const {
    Table& table = tableOf(_world, pid);
    const Turn* turn = table.match() ? table.match()->turnOf(table.seatOf(pid)) : nullptr;
    return turn ? chooseMove(*turn) : std::nullopt;
}

void Control::setPosition(int pid, std::string_view state, Seat turn) {
    Table& table = tableOf(_world, pid);
    // A game that is over is refused just as a missing one is.
    if (!table.match() || table.match()->isOver()) throw std::out_of_range("no game runs at the player's table");
    // The state is read from this player's side, but `turn` is the table's own seat number, 0 or
    // 1, whoever asks. Both are checked before the match is touched, so a refused position leaves
    // the game as it was.
    const auto position = Position::parse(table.terms().variant, table.seatOf(pid), state);
    if (!position || (turn != 0 && turn != 1)) throw std::invalid_argument("impossible position");
    table.match()->setPosition(*position, turn);
}

void Control::dropLink(int pid) {
    _world.gateway.drop(pid);
}

void Control::request(int pid, const net::TypedMap& payload) {
    _world.gateway.perform(_world.accounts.at(pid), payload);
}

void Control::chat(int pid, const std::string& text) {
    tableOf(_world, pid).say(text);
}

void Control::send(int pid, const net::TypedMap& payload) {
    _world.gateway.send(pid, payload);
}

}  // namespace standin
