#include "standin/rules/MoveChoice.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

/// How many moves are weighed together. Two cover an ordinary roll, and keep a double cheap.
constexpr int LOOK_AHEAD = 2;

/// How many pips behind `point` the nearest rival that has yet to pass it stands; 0 when all have passed.
int nearestThreat(const Position& position, Seat seat, int point) {
    const int target = position.mirror(point);
    for (int slot = target + 1; slot <= Position::BAR; ++slot) {
        if (position.holds(other(seat), slot)) {
            return slot - target;
        }
    }
    return 0;
}

/// What the checkers on one point are worth as an obstacle, or cost as a target.
int pointValue(const Position& position, Seat seat, int point) {
    const int threat = nearestThreat(position, seat, point);
    if (threat == 0 || !position.holds(seat, point)) {
        return 0;
    }
    const int checkers = position.count(seat, point);
    const bool pins = position.rivals(seat, point) > 0;
    if (checkers == 1 && !pins && position.variant() != Variant::LONG) {
        const int lostWay = Position::POINTS - point;
        return threat <= 6 ? -(8 + lostWay) : threat <= 12 ? -(8 + lostWay) / 3 : 0;
    }
    const bool nearHome = point >= 3 && point <= 7;
    const bool extendsWall = point > 0 && position.holds(seat, point - 1);
    return 10 + (nearHome ? 8 : 0) + (extendsWall ? 4 : 0) + (pins ? 30 : 0) - std::max(0, checkers - 3);
}

int worth(const Position& position, Seat seat) {
    int value = 3 * (position.pips(other(seat)) - position.pips(seat)) + 25 * position.count(seat, Position::TRAY) +
                12 * position.count(other(seat), Position::BAR);
    for (int point = 0; point < Position::POINTS; ++point) {
        value += pointValue(position, seat, point);
        if (point >= Position::HOME_POINTS) {
            // Stragglers first, and no pips wasted inside the home while any is left outside.
            value -= position.count(seat, point) * (point - 2 + (point == Position::HEAD ? 4 : 0));
        }
    }
    return value;
}

struct Choice {
    std::optional<Move> move;
    int value = std::numeric_limits<int>::min();
};

Choice best(const Turn& turn, int depth) {
    const std::vector<Move> moves = depth > 0 ? turn.shortestMoves() : std::vector<Move>();
    if (moves.empty()) {
        return {std::nullopt, worth(turn.position(), turn.seat())};
    }
    Choice choice;
    for (const Move move : moves) {
        Turn next = turn;
        next.play(move);
        if (const int value = best(next, depth - 1).value; value > choice.value) {
            choice = {move, value};
        }
    }
    return choice;
}

}  // namespace

std::optional<Move> chooseMove(const Turn& turn) {
    return best(turn, LOOK_AHEAD).move;
}

}  // namespace standin
