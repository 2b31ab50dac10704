/*
 * Plays a seat by calling Match's public methods. isDue tells whether there is something to do,
 * and act does the first thing that applies, a waiting resignation before anything else.
 */
#include "standin/table/Sparring.h"

#include "standin/rules/MoveChoice.h"

namespace standin::sparring {
namespace {

bool owesAnswer(const Match& match, Seat seat) {
    return match.offer() && match.offer()->from != seat;
}

/// Bearing off already, while the other side is still far from home.
bool expectsMars(const Position& position, Seat seat) {
    const Seat rival = other(seat);
    // With a checker off and 20 pips left, a rival who has none off and 101 pips to go makes this
    // true; at 100 it is false.
    return position.count(seat, Position::TRAY) > 0 && position.count(rival, Position::TRAY) == 0 &&
           position.pips(rival) > position.pips(seat) + 80;
}

}  // namespace

bool isDue(const Match& match, Seat seat) {
    return owesAnswer(match, seat) || match.mayStartRoll(seat) || match.mayRoll(seat) || match.turnOf(seat);
}

void act(Match& match, Seat seat) {
    if (owesAnswer(match, seat)) {
        match.answerResignation(seat, match.offer()->type == Match::MARS || !expectsMars(match.position(), seat));
    } else if (const Turn* turn = match.turnOf(seat)) {
        // value() can count on a move, because Match ends a turn that has none left.
        match.move(seat, chooseMove(*turn).value());
    } else if (match.mayRoll(seat)) {
        match.roll(seat);
    } else {
        match.startRoll(seat);
    }
}

}  // namespace standin::sparring
