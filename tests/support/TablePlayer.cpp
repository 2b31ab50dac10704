/*
 * Plays a game through the pointer, as a hand would, and compares client and referee as it goes.
 * playGame repeats playTurn, which gets its dice through awaitDice and then drags one advised
 * checker at a time. Waiting goes through await, which advances virtual time and throws when its
 * patience runs out. The referee's count of finished games tells a game that has ended from the
 * one that may follow it.
 */
#include "support/TablePlayer.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/app/Game.h"
#include "game/piece/Backgammon.h"
#include "game/piece/BoardGeometry.h"
#include "game/piece/BoardState.h"
#include "game/piece/BoardView.h"
#include "game/piece/Slot.h"
#include "game/screen/GameScreen.h"
#include "standin/Control.h"
#include "support/FakePlatform.h"

namespace support {
namespace {

using game::Backgammon;
using Phase = FakePlatform::Phase;

/// Long enough for an opponent's turns while the player's own throws are blank.
constexpr platform::Milliseconds PATIENCE = 120'000;
/// A hand's pause between two moves, in which the server's answer arrives.
constexpr platform::Milliseconds PAUSE = 100;

game::GameScreen& screen() {
    game::GameScreen* current = game::root().getGameScreen();
    if (current == nullptr) throw std::runtime_error("the game screen is not shown");
    return *current;
}

bool isPlaying() {
    return game::root().getGameScreen() != nullptr && screen().isStarted();
}

engine::Point middleOf(const engine::Node& node) {
    const engine::Rect box = node.globalBounds();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

engine::Node& rollButton() {
    return *screen().find("Dice_Button");
}

}  // namespace

Backgammon& TablePlayer::board() {
    return screen().backgammon();
}

std::string TablePlayer::state() {
    return game::BoardState::write(board().model().position(), game::me().index());
}

// Places count from 0, so five checkers give place 4. An empty slot would give -1, which is raised
// to 0.
engine::Point TablePlayer::topOf(game::SlotIndex slot) {
    const int place = std::max(0, board().model().position()[slot].size() - 1);
    return board().view().localToGlobal(game::geometry::checkerPlace(slot, place));
}

// Tests the very point that roll taps, so a dialog lying over the button makes this false even
// though the button is visible.
bool TablePlayer::canRoll() {
    if (!isPlaying() || !rollButton().visible()) return false;
    const engine::Node* hit = engine::Engine::current().hitTest(middleOf(rollButton()));
    return hit != nullptr && rollButton().contains(*hit);
}

bool TablePlayer::canMove() {
    return isPlaying() && board().isMyTurn() && board().rolled();
}

void TablePlayer::roll() {
    await(canRoll, "the roll button");
    const engine::Point middle = middleOf(rollButton());
    _platform.tap(middle.x, middle.y);
}

// Leaves the pointer down, so the caller must send the UP, as drag does.
void TablePlayer::lift(game::Move move) {
    const engine::Point from = topOf(move.from);
    const engine::Point to = board().view().localToGlobal(game::geometry::checkerPlace(move.to, 0));
    _platform.pointer(Phase::DOWN, from.x, from.y);
    _platform.pointer(Phase::MOVE, to.x, to.y);
}

void TablePlayer::drag(game::Move move) {
    const engine::Point to = board().view().localToGlobal(game::geometry::checkerPlace(move.to, 0));
    lift(move);
    _platform.pointer(Phase::UP, to.x, to.y);
}

void TablePlayer::playStartRoll() {
    awaitStart();
    // The end of the game counts as decided too, so the loop can't wait for a seat that will no
    // longer begin.
    const auto decided = [] { return !isPlaying() || board().turnIndex() != Backgammon::NOBODY; };
    while (true) {
        await([&] { return decided() || canRoll(); }, "the start roll");
        if (decided()) return;
        roll();
    }
}

bool TablePlayer::awaitDice() {
    while (true) {
        // Three things end the wait: the game is over, there are dice to play, or the button is
        // there. Only the last leads to another roll, so a throw that leaves nothing to move just
        // starts the next wait.
        await([] { return !isPlaying() || canMove() || canRoll(); }, "the own turn");
        if (!isPlaying() || canMove()) return isPlaying();
        roll();
    }
}

bool TablePlayer::playTurn() {
    if (!awaitDice()) return false;
    const int pid = _referee.lastLogin();
    // Read before the first move and compared after each one. If it goes from 2 to 3, that move
    // ended the game, and the loop stops before it compares positions that belong to different
    // games.
    const int game = _referee.table(pid).value().gamesFinished;
    while (canMove()) {
        checkPosition();
        const auto advice = _referee.advice(pid);
        if (!advice) throw std::runtime_error("the client offers a move, but the referee has none in " + state());
        const std::string before = state();
        drag({advice->from, advice->to});
        _platform.advance(PAUSE);

        const auto table = _referee.table(pid);
        // Has to come before the call of state, which throws when the game screen is gone.
        if (!isPlaying() || !table || table->gamesFinished != game) break;
        // A refused checker goes back to its slot, so an unchanged position means that the advised
        // move was not accepted.
        if (state() == before) {
            throw std::runtime_error("the client refused " + std::to_string(advice->from) + "/" +
                                     std::to_string(advice->to) + " in " + before);
        }
        checkPosition();
    }
    return true;
}

void TablePlayer::playGame() {
    awaitStart();
    const int pid = _referee.lastLogin();
    const int game = _referee.table(pid).value().gamesFinished;
    // playTurn also answers true for the turn that ends the game, so the count is checked here
    // again. Without that, the loop would go on into a following game.
    while (playTurn()) {
        const auto table = _referee.table(pid);
        if (!table || table->gamesFinished != game) return;
    }
}

void TablePlayer::checkPosition() const {
    const game::BoardModel& model = board().model();
    const std::string referees = _referee.table(_referee.lastLogin()).value().state;
    // The referee's text is read from the client's own seat, so that both sides number the slots
    // alike.
    const auto stacks = game::BoardState::parse(referees).value().stacks(model.variant(), game::me().index());
    if (stacks != model.position().stacks()) {
        throw std::runtime_error("the client has " + state() + " but the referee " + referees);
    }
    // The model agrees with the referee by now, so a difference here lies in the pictures alone.
    for (game::SlotIndex slot = 0; slot < game::slots::COUNT; ++slot) {
        if (board().view().slot(slot).stack() != model.position()[slot]) {
            throw std::runtime_error("slot " + std::to_string(slot) + " does not show " + state());
        }
    }
}

// The patience is virtual time and applies to each wait anew, not to a whole game.
void TablePlayer::await(const std::function<bool()>& condition, std::string_view what) {
    if (!_platform.advanceUntil(condition, PATIENCE))
        throw std::runtime_error("waited in vain for " + std::string(what));
}

void TablePlayer::awaitStart() {
    await(isPlaying, "the game to start");
}

}  // namespace support
