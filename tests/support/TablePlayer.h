#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "game/piece/BoardTypes.h"

namespace game {
class Backgammon;
}

namespace standin {
class Control;
}

namespace support {

class FakePlatform;

/// Plays at the client's table by touches alone, taking its moves from the stand-in's advice. Whatever does not
/// go as a player would expect throws std::runtime_error.
class TablePlayer {
public:
    /// For the person who logged in last.
    TablePlayer(FakePlatform& platform, standin::Control& referee) : _platform(platform), _referee(referee) {}

    /// The board; the game screen must be the current one.
    static game::Backgammon& board();
    /// The client's position as the referee would write it.
    static std::string state();
    /// Where a slot's top checker stands, or its first one would, in the window.
    static engine::Point topOf(game::SlotIndex slot);

    /// Whether a touch on the roll button would reach it.
    static bool canRoll();
    /// Whether the own dice are there to be played.
    static bool canMove();

    /// Waits until the roll button is there, and taps it.
    void roll();
    /// Presses on a slot's top checker and carries it over `to`, without letting go.
    void lift(game::Move move);
    /// Drags a checker and lets it go; the rules may refuse it.
    void drag(game::Move move);

    /// Waits for the game to start, and throws start dice until a seat begins.
    void playStartRoll();
    /// Rolls as often as needed until there are own dice to play. False when the game ends first.
    bool awaitDice();
    /// Plays the next own turn, checking the position against the referee's after every move. False when the
    /// game ends before that turn comes.
    bool playTurn();
    /// Waits for the game to start, and plays on from wherever it stands until it has ended.
    void playGame();

    /// Throws unless the client's model, its pictures and the referee have the same position.
    void checkPosition() const;

private:
    void await(const std::function<bool()>& condition, std::string_view what);
    void awaitStart();

    FakePlatform& _platform;
    standin::Control& _referee;
};

}  // namespace support
