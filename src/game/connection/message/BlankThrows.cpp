/*
 * Keeps unplayable rolls in a queue, each with its own timer, and shows one when a timer fires or
 * when `settle` empties the queue early. Both ways go through `showOldest`, which takes from the
 * front, so the rolls appear in the order they arrived.
 */
#include "game/connection/message/BlankThrows.h"

#include "engine/Timers.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/helper/SoundControlManager.h"
#include "game/piece/Backgammon.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game::message {
namespace {

constexpr engine::Milliseconds DELAY = 300;

}  // namespace

void BlankThrows::add(Throw blank) {
    _waiting.push_back({blank, engine::after(DELAY, [this] { showOldest(); })});
}

void BlankThrows::settle() {
    while (!_waiting.empty()) showOldest();
}

std::optional<int> BlankThrows::nextSeat() const {
    if (_waiting.empty()) return std::nullopt;
    // The newest roll decides, since it is shown last and its seat is the one left with the turn.
    return _waiting.back().blank.nextSeat;
}

void BlankThrows::showOldest() {
    const Throw blank = _waiting.front().blank;
    // Popped before the screen check, so `settle` comes to an end even when there is no game
    // screen.
    _waiting.pop_front();

    GameScreen* screen = root().getGameScreen();
    if (!screen) return;
    // A waiting roll names a seat other than its roller's, so at a table of two this is the
    // player's own blank roll; the opponent's passes without notice.
    if (blank.nextSeat != me().index()) {
        popupManager().showInfo(Language::getText("blankThrow"));
        SoundControlManager::getInstance().openEffect(SoundControlManager::BlankThrowSound);
    }
    screen->backgammon().setTurnIndex(blank.nextSeat);
    screen->backgammon().setDice(blank.die1, blank.die2, false, blank.rollerSeat);
}

}  // namespace game::message
