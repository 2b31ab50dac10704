/*
 * Works out which moves a roll allows and plays them. `legalMoves` asks `mayLeave` for each slot,
 * lets `addWalk` spend the dice from there in both orders, and adds bearing off; `play` then takes
 * the dice away and changes the position. The dice stay in ascending order throughout, because
 * `mayBearOff` and `spend` take the last one as the largest.
 */
#include "standin/rules/Turn.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int WALL = 6;

bool contains(const std::vector<Move>& moves, Move move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace

Turn::Turn(const Position& position, Seat seat, Roll roll) : _position(position), _seat(seat) {
    if (roll.isDouble()) {
        _dice.assign(4, roll.die1);
        // On the first turn one checker alone could not play these doubles out.
        const bool firstTurn = position.count(seat, Position::HEAD) == Position::CHECKERS;
        // These doubles run into the rival's head, which is point 11 in the long variant: with
        // fours a checker reaches 19 and 15, and then is blocked.
        if (firstTurn && (roll.die1 == 3 || roll.die1 == 4 || roll.die1 == 6)) _headAllowance = 2;
    } else {
        _dice = {std::min(roll.die1, roll.die2), std::max(roll.die1, roll.die2)};
    }
}

std::vector<Move> Turn::legalMoves() const {
    std::vector<Move> moves;
    // Also guards `mayBearOff`, which reads the last die.
    if (_dice.empty()) {
        return moves;
    }
    // Both orders are tried, since a checker blocked after the smaller die may get through with
    // the larger one first.
    const std::vector<int> reversed(_dice.rbegin(), _dice.rend());
    for (int from = Position::BAR; from >= 0; --from) {
        if (!mayLeave(from)) {
            continue;
        }
        addWalk(from, _dice, moves);
        addWalk(from, reversed, moves);
        if (mayBearOff(from)) {
            moves.push_back({from, Position::TRAY});
        }
    }
    return moves;
}

// With dice 2 and 5, a move of 7 pips is dropped as long as some single step exists. A longer move
// can stand alone when the step on its way would complete a forbidden wall.
std::vector<Move> Turn::shortestMoves() const {
    const std::vector<Move> all = legalMoves();
    std::vector<Move> steps = all;
    std::erase_if(steps, [&](Move move) { return move.to != Position::TRAY && !hasDie(move.from - move.to); });
    return steps.empty() ? all : steps;
}

bool Turn::allows(Move move) const {
    return contains(legalMoves(), move);
}

bool Turn::play(Move move) {
    // Does not check the move. One that `allows` refuses could run out of dice in `spend`.
    spend(move);
    if (move.from == Position::HEAD) {
        --_headAllowance;
    }
    return _position.apply(_seat, move);
}

bool Turn::isBlocked(const Position& position) {
    for (const Seat seat : {0, 1}) {
        for (int die = 1; die <= 6; ++die) {
            if (!Turn(position, seat, {die, die}).legalMoves().empty()) {
                return false;
            }
        }
    }
    return true;
}

// A pinned checker cannot leave, and one on the bar goes before all others. In the arabic variant
// the first checker may leave a full head, and the next ones wait until some checker is home.
bool Turn::mayLeave(int slot) const {
    if (!_position.holds(_seat, slot)) {
        return false;
    }
    if (_position.count(_seat, Position::BAR) > 0) {
        return slot == Position::BAR;
    }
    if (slot != Position::HEAD) {
        return true;
    }
    switch (_position.variant()) {
        case Variant::LONG: return _headAllowance > 0;
        case Variant::ARABIC: return _position.count(_seat, slot) == Position::CHECKERS || _position.inHome(_seat) > 0;
        case Variant::CLASSIC: break;
    }
    return true;
}

// A point with the seat's own checker on top is open even if a rival is pinned there. Otherwise a
// lone rival can be landed on, except in the long variant or where it pins one of the seat's own
// checkers.
bool Turn::mayLand(int point) const {
    const int rivals = _position.rivals(_seat, point);
    if (rivals == 0 || _position.holds(_seat, point)) {
        return true;
    }
    return _position.variant() != Variant::LONG && rivals == 1 && !_position.isPinned(_seat, point);
}

bool Turn::mayBearOff(int point) const {
    if (_position.inHome(_seat) + _position.count(_seat, Position::TRAY) < Position::CHECKERS) {
        return false;
    }
    // A die that matches exactly always serves. A larger one does if no movable checker stands
    // higher in the home: a 5 bears off from point 2 when 3, 4 and 5 are clear.
    if (hasDie(point + 1)) {
        return true;
    }
    for (int higher = point + 1; higher < Position::HOME_POINTS; ++higher) {
        if (_position.holds(_seat, higher)) {
            return false;
        }
    }
    return _dice.back() > point;
}

/// The long variant forbids completing six points in a row unless a rival checker is already past them.
bool Turn::shutsInEveryRival(Move move) const {
    if (_position.variant() != Variant::LONG || _position.count(_seat, move.to) > 0) {
        return false;
    }
    // Tested on a copy with the move made, because leaving `from` may open the very wall that
    // landing would complete.
    Position after = _position;
    after.apply(_seat, move);

    int leadingRival = 0;  // in the rival's frame
    while (leadingRival < Position::POINTS && after.count(other(_seat), leadingRival) == 0) {
        ++leadingRival;
    }
    // Tries each run of six that includes the landing point; for point 10 they start at 5 to 10.
    for (int low = std::max(0, move.to - WALL + 1); low <= move.to && low + WALL <= Position::POINTS; ++low) {
        bool closed = true;
        for (int point = low; point < low + WALL; ++point) {
            closed = closed && after.count(_seat, point) > 0;
        }
        // A wall on 5 to 10 is 17 to 22 for the rival. A leading rival checker on 16 is past it,
        // one on 23 is shut in.
        if (closed && leadingRival >= after.mirror(low)) {
            return true;
        }
    }
    return false;
}

/// One checker spending the dice in the given order. Entering, hitting and pinning each end the walk.
void Turn::addWalk(int from, const std::vector<int>& dice, std::vector<Move>& moves) const {
    int point = from;
    for (const int die : dice) {
        point -= die;
        if (point < 0 || !mayLand(point)) {
            return;
        }
        const Move move{from, point};
        // A step that would complete a wall is not offered, but the walk goes on, as a longer move
        // may pass through it.
        if (!contains(moves, move) && !shutsInEveryRival(move)) {
            moves.push_back(move);
        }
        if (from == Position::BAR || _position.holds(other(_seat), _position.mirror(point))) {
            return;
        }
    }
}

bool Turn::hasDie(int pips) const {
    return std::find(_dice.begin(), _dice.end(), pips) != _dice.end();
}

void Turn::spend(Move move) {
    int pips = move.to == Position::TRAY ? move.from + 1 : move.from - move.to;
    if (hasDie(pips)) {
        _dice.erase(std::find(_dice.begin(), _dice.end(), pips));
        return;
    }
    // Without an exact die, the largest go first until the way is covered: 7 pips take 5 and 2,
    // while bearing off from point 2 with 1 and 5 takes just the 5.
    while (pips > 0) {
        pips -= _dice.back();
        _dice.pop_back();
    }
}

}  // namespace standin
